/*
 * Shows one bag entry as a grid cell. The constructor adds the frame, labels and gem mark once,
 * and from then on they are only filled, shown or hidden. addData turns its argument into one
 * stored form, hands it to the base class and fills the marks from it; item() reads that form
 * back, and removeData hides the marks before the base class drops the data.
 */
#include "client/Classes/Widgets/EquipCell.h"

#include "client/Classes/DataStructs/EquipData.h"
#include "client/KelData/Controls/ListControl.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"

using namespace engine;

namespace {

constexpr int kMarkZ = 2;
// Above kMarkZ, so the frame is drawn over the labels and the gem mark.
constexpr int kFrameZ = 3;

Label& addCornerLabel(Node& cell, Vec2 position) {
    Label& label = cell.addChild(make<Label>("", 24), kMarkZ);
    label.setPosition(position);
    label.setOutline({0, 0, 0});
    return label;
}

// any_cast matches the exact type and, given a pointer, answers null instead of throwing. A `const
// BgData*` therefore counts as no entry, just like an empty value.
Ref<BgData> entryIn(const std::any& data) {
    if (const auto* held = std::any_cast<Ref<BgData>>(&data)) return *held;
    const auto* pointer = std::any_cast<BgData*>(&data);
    return pointer ? *pointer : nullptr;
}

}  // namespace

Ref<EquipCell> EquipCell::create(const std::string& background) {
    auto cell = make<EquipCell>();
    cell->setSelectImage("xzbk_xz.png");
    cell->setBgImage(background);
    adaptToWindow(*cell);
    return cell;
}

EquipCell* EquipCell::at(const ListControl& list, int index) {
    // The cast gives null for a cell of another class.
    return dynamic_cast<EquipCell*>(list.getItemCell(index));
}

EquipCell* EquipCell::selectedIn(const ListControl& list) {
    return at(list, list.getSelectPos());
}

EquipCell::EquipCell()
    : m_quality{addChild(make<ImageView>(), kFrameZ)},
      m_level{addCornerLabel(*this, {31, 17})},
      m_count{addCornerLabel(*this, {89, 92})},
      m_inlay{addChild(make<ImageView>("zbtp_fy.png"), kMarkZ)} {
    m_quality.setPosition(localRect().centre());
    // Centred, a level of two digits would begin under the corner of the frame.
    m_level.setAnchor({0.35f, 0.4f});
    m_inlay.setName("inlay_img");
    m_inlay.setPosition({18.5f, 91.5f});
    hideMarks();
}

void EquipCell::addData(std::any data) {
    const Ref<BgData> entry = entryIn(data);
    // A bare pointer is stored as a Ref as well, because item() asks for that type alone. Anything
    // else is stored as an empty value, which makes item() null.
    UIItemCell::addData(entry ? std::any{entry} : std::any{});
    // The marks stay as they were, which means hidden in a new cell or after removeData.
    if (!entry) return;

    setQualityImage(qualityFrame(entry->quality));
    setCellImage(entry->getItemInfoStr(ItemsInfoColumn::ItemIcon));
    setLabel(entry->getItemInfoStr(ItemsInfoColumn::ItemName));
    m_level.setText(format("Lv%d", entry->requiredLevel));
    m_level.setVisible(true);
    m_count.setText(entry->count);
    m_count.setVisible(entry->kind == BgData::Kind::Item);
    // Reads the entry through item(), so it must follow the base class's addData.
    setEquipInlayVisible();
}

std::any EquipCell::removeData() {
    hideMarks();
    return UIItemCell::removeData();
}

BgData* EquipCell::item() const {
    const auto* entry = data<Ref<BgData>>();
    return entry ? entry->get() : nullptr;
}

void EquipCell::setQualityImage(const std::string& name) {
    m_quality.setPicture(name);
    m_quality.setVisible(true);
}

const std::string& EquipCell::qualityImageName() const {
    return m_quality.picture();
}

void EquipCell::setEquipInlayVisible() {
    const BgData* entry = item();
    // The order of the tests matters: the entry may be null, and externId is looked up only for
    // equipment.
    m_inlay.setVisible(entry && entry->kind == BgData::Kind::Equipment && isEquipInlay(entry->externId));
}

void EquipCell::hideMarks() {
    // The list's type is spelled out because the pointers differ in type and none could be
    // deduced.
    for (Node* mark : std::initializer_list<Node*>{&m_quality, &m_level, &m_count, &m_inlay}) mark->setVisible(false);
}
