/*
 * Turns the rows of a pop-up's tables into widgets. The panels are built first, because the other
 * rows name their parent by an index into them. Each other kind is then hung under its panel, and
 * the root panels are adapted to the window at the end.
 */
#include "client/Classes/Utilities/PanelTables.h"

#include <vector>

#include "engine/gui/Gui.h"

using namespace engine;

namespace {

constexpr float kFontSize = 26;

Ref<Panel> widgetFor(const PanelData& row) {
    auto panel = make<Panel>(row.size);
    panel->setVisible(row.visible);
    return panel;
}

Ref<ImageView> widgetFor(const ImageData& row) {
    return make<ImageView>(row.picture);
}

Ref<Button> widgetFor(const ButtonData& row) {
    return make<Button>(row.normal, row.pressed, row.disabled);
}

Ref<TextArea> widgetFor(const TextAreaData& row) {
    auto area = make<TextArea>(row.text, kFontSize, row.size);
    area->setColor(row.color);
    return area;
}

Ref<Label> widgetFor(const LabelData& row) {
    auto label = make<Label>(row.text, kFontSize);
    label->setColor(row.color);
    return label;
}

// The row's type picks the `widgetFor` overload, and what all kinds of row share is set here.
Ref<Widget> build(const auto& row) {
    Ref<Widget> widget = widgetFor(row);
    widget->setPosition(row.position);
    widget->setZ(row.z);
    widget->setName(row.name);
    return widget;
}

void fill(const std::vector<Ref<Widget>>& panels, const auto& table) {
    for (const auto& row : table) {
        // With 3 panels the parents 0 to 2 are accepted, while -1, 3 and `kRoot` are skipped
        // before a widget is built.
        if (row.parent >= 0 && row.parent < std::ssize(panels)) panels[row.parent]->addChild(build(row));
    }
}

}  // namespace

void createPanelUI(Node& root, const PanelTables& tables) {
    std::vector<Ref<Widget>> panels;
    for (const PanelData& row : tables.panels) {
        // A panel off the root gets its place too, or the later indices would no longer match the
        // table.
        panels.push_back(build(row));
        if (row.parent == PanelData::kRoot) root.addChild(panels.back());
    }

    fill(panels, tables.textAreas);
    fill(panels, tables.labels);
    fill(panels, tables.images);
    fill(panels, tables.buttons);
    for (std::size_t index = 0; index < panels.size(); ++index) {
        if (tables.panels[index].parent == PanelData::kRoot) adaptToWindow(*panels[index]);
    }
}
