/*
 * Builds the lists and item icons that a workshop screen is put together from. A screen creates a
 * grid or a menu on one of its panels, fills the grid with filtered entries of the bag, and hears
 * of taps through the listener it passed in. Nothing is kept here between calls: the caller holds
 * the lists, the bag holds the filter, and a shown icon is found again by its name.
 */
#include "client/Classes/Scenes/Workshop/Workbench.h"

#include <algorithm>

#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/Utilities/Tabs.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/gui/ImageView.h"

using namespace engine;

namespace Workbench {
namespace {

constexpr Vec2 kGridGap{5, 5};
constexpr Size kMenuCell{188, 76};
constexpr Vec2 kMenuMarkPlace{94, 40};
constexpr int kIconZ = 50;

}  // namespace

Ref<ListControl> createGrid(Widget& panel, Size size, ScrollDirection direction, ListControl::Listener onTap,
                            E_LISTCONTROL_DIR order) {
    UIExtScrollView& view = UIExtScrollView::addTo(panel, {{0, 0}, size}, direction);
    Ref<ListControl> list = ListControl::create(view, {.gap = kGridGap, .order = order});
    list->addCellReleaseEvent(std::move(onTap));
    return list;
}

void fillGrid(ListControl& list, const BgDataManager::Cells& entries, int minimum) {
    const int filled = std::ssize(entries);
    list.clearAllWidget();
    // With a minimum of 8, 3 entries make 8 cells and 9 entries make 10. The cells past the
    // entries get neither data nor an id.
    for (int index = 0; index < std::max(minimum, filled + filled % 2); ++index) {
        const Ref<EquipCell> cell = EquipCell::create();
        if (index < filled) {
            cell->addData(entries[index]);
            cell->setId(entries[index]->id());
        }
        list.addItemCell(cell);
    }
}

BgDataManager::Cells bagEntries(ItemType type, E_CHANGE_Quality quality) {
    // The filter is state of the shared bag, so it has to be set right before the cells are read.
    bag().sortBgData(type, kAnySubType, quality, false);
    return bag().filteredCells();
}

Ref<ListControl> createMenu(Widget& panel, float height, float gap, ListControl::Listener onTap) {
    UIExtScrollView& view =
        UIExtScrollView::addTo(panel, {{0, 0}, {kMenuCell.width, height}}, ScrollDirection::Vertical);
    Ref<ListControl> list = ListControl::create(view, {.cell = kMenuCell, .gap = {0, gap}});
    list->addCellReleaseEvent(std::move(onTap));
    return list;
}

Ref<UIItemCell> createMenuCell(int id, const std::string& background, const std::string& selection) {
    auto cell = make<UIItemCell>();
    cell->setSize(kMenuCell);
    cell->setId(id);
    cell->setBgImage(background);
    cell->setSelectImage(selection);
    cell->selectImage().setPosition(kMenuMarkPlace);
    return cell;
}

void showItem(Widget& placeholder, const Controls::ItemIcon& icon) {
    Widget* panel = placeholder.parentWidget();
    if (!panel) return;
    // The name is derived from the placeholder's, so several placeholders on one panel keep
    // separate icons.
    const std::string name = placeholder.name() + "_item";
    // The old icon goes before the check for item 0, which is how item 0 clears the place.
    if (Widget* before = panel->find(name)) before->remove();
    if (icon.itemId == 0) return;

    Panel& shown = panel->addChild(Controls::createItemControl({}, icon), kIconZ);
    adaptToWindow(shown);
    shown.setName(name);
    shown.setPosition(placeholder.position());
}

int itemOfPiece(int externId) {
    return externId != 0 ? equipGetDataParam(externId, EquipmentColumn::EquipId) : 0;
}

void slideToTab(const WidgetLookup& screen, std::span<const char* const> tabs, int page) {
    Tabs::light(screen, tabs, page);
    Tabs::slideToPage(screen.widget("PanelFull"), page);
}

}  // namespace Workbench
