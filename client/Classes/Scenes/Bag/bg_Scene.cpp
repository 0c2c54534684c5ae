/*
 * Fills a paged grid from the sorted bag and turns taps on it into item details, sale entries or
 * an offer to unlock cells. A tap stores a grid index in m_selectedPos, and the later steps for
 * using, selling and unlocking work from that index and from m_state. Requests go out through
 * getData, and the replies come back to one handler, which passes them on by reply code. The grid
 * is built once the equipment data is there; after that, replies change its cells in place until
 * it is built again.
 */
#include "client/Classes/Scenes/Bag/bg_Scene.h"

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Bag/UsableItems.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/Classes/Widgets/EquipDetail.h"
#include "client/Classes/Widgets/ItemDetail.h"
#include "client/KelData/KelNotificationQueue.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr Rect kGridArea{{41, 96}, {586, 586}};
constexpr Rect kSaleArea{{670, 132}, {600, 464}};
constexpr Size kSaleEntry{300, 110};
constexpr int kListZ = 1;
constexpr int kPageDots = 5;
constexpr int kGoldPerCell = 10;

std::string dotName(int page) {
    return format("ImageViewPage%d", page + 1);
}

// For an unlocked cell without an item. It cannot be selected, which leaves the locked cells as
// the empty ones that answer a tap, with the offer to unlock.
void showUnlocked(UIItemCell& cell) {
    cell.cellImage().setVisible(false);
    cell.setSelectable(false);
}

}  // namespace

void bg_Scene::childCreator() {
    initSysItemData();
    widget("ScrollView").setVisible(false);
    m_grid = ListControl::create(UIExtScrollView::addTo(panel("Panel"), kGridArea, ScrollDirection::Horizontal, kListZ),
                                 {.gap = {9, 9}, .paged = true});
    m_grid->view().setName("BagGrid");
    m_grid->addScrollActionEvent({this, &bg_Scene::adaptPage});
    m_grid->addCellReleaseEvent({this, &bg_Scene::itemSelectButtonRelease});

    m_saleList =
        ListControl::create(UIExtScrollView::addTo(panel("Panel"), kSaleArea, ScrollDirection::Vertical, kListZ),
                            {.cell = kSaleEntry, .gap = {0, 8}});
    m_saleList->view().setName("SaleList");
    m_saleList->addCellReleaseEvent({this, &bg_Scene::removeSaleEntry});

    for (int page = 0; page < kPageDots; ++page) {
        widget(dotName(page)).setTag(page);
        widget(dotName(page)).onTap({this, &bg_Scene::pageSelectButtonRelease});
    }
    button("ButtonAdapt").onRelease({this, &bg_Scene::rearrange});
    button("ButtonSale").onRelease({this, &bg_Scene::beginSale});
    button("ButtonUseOne").onRelease({this, &bg_Scene::useOne});
    button("ButtonBatUse").onRelease({this, &bg_Scene::useBatch});
    button("ButtonSaleAll").onRelease({this, &bg_Scene::sellAll});
    button("ButtonCancel").onRelease({this, &bg_Scene::endSale});

    // Both lists must exist by now, because changeUIState sets the grid's selection mode and hides
    // the sale list.
    changeUIState(EUISTATE::Browsing);
    // A false result leaves nothing to wait for. Otherwise the grid is built when a later reply
    // makes onGetAllEquipData return false.
    if (!m_reader.getRoleDressData()) showBag();
    doNewBieGuideAStep(false, GuideStep::SelectBox);
}

void bg_Scene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return onSaleInterrupted();

    switch (reply.code()) {
        case GetBackPack:
        case GetEquipInfo:
        case GetRoleDressEqeuip:
            if (!m_reader.onGetAllEquipData(reply)) showBag();
            return;
        case SellItems: return onItemSold(reply);
        case UnLockCells: return onCellsUnlocked(reply);
        case OpenBox: return onBoxOpened(reply);
        case ConvertToMoney: return onConvertedToMoney(reply);
        case ConvertToOther: return onConvertedToCompanion(reply);
        case ConvertToActivityTimes: return onConvertedToAttempts(reply);
        default: return removeLoadingLayer();
    }
}

void bg_Scene::onExit() {
    notifications().postNotification("MainScene::onUpdateAllAndStatusNotification");
    BaseScene::onExit();
}

void bg_Scene::onGbClose() {
    doNewBieGuideNextStep(GuideStep::OpenRoleForEquipment);
}

// The grid

void bg_Scene::showBag() {
    createBgCellList();
    removeLoadingLayer();
}

// A cell's index is the item's place in the sorted bag. A cell with an item gets its data, an
// empty one below maxCapacity is shown as unlocked, and the rest, up to the end of the last page,
// keep the picture set here and stay locked.
void bg_Scene::createBgCellList() {
    m_grid->clearAllWidget();
    bag().sortBgData();
    for (int index = 0; index < bag().pageCount() * kCellsPerPage; ++index) {
        const auto cell = EquipCell::create();
        cell->setCellImage("gzsd.png");
        if (BgData* item = bag().getBgData(index)) {
            showInGrid(*cell, item);
        } else if (index < bag().maxCapacity()) {
            showUnlocked(*cell);
        }
        m_grid->addItemCell(cell);
    }
}

void bg_Scene::rearrange() {
    // Sorting can move items to other cells, so the old position may no longer mean the same item.
    m_selectedPos = ListControl::kNone;
    changeUIState(EUISTATE::Browsing);
    createBgCellList();
    adaptPage();
}

void bg_Scene::pageSelectButtonRelease(Widget& dot) {
    widget("SeletedDotImageView").setPosition(dot.position());
    m_grid->scrollPageIndex(dot.tag());
}

void bg_Scene::adaptPage() {
    if (const Widget* dot = find(dotName(m_grid->getCurrentPage()))) {
        widget("SeletedDotImageView").setPosition(dot->position());
    }
}

void bg_Scene::itemSelectButtonRelease() {
    m_selectedPos = m_grid->getSelectPos();
    doNewBieGuideAStep(false, GuideStep::UseBox);

    const EquipCell* cell = selectedCell();
    if (!cell) return askToUnlock();
    if (m_state == EUISTATE::Sale) return addSaleEntry();

    if (itemTypeOf(cell->item()->itemId) == ItemType::Equipment) {
        changeUIState(EUISTATE::EquipmentDetail);
        showEquipDetail(*cell);
    } else {
        changeUIState(EUISTATE::ItemDetail);
        showItemDetail(*cell);
    }
}

void bg_Scene::changeUIState(EUISTATE state) {
    const bool isSale = state == EUISTATE::Sale;
    // The two detail states are entered from taps outside a sale, when multiple selection is
    // already off, so they leave it alone.
    if (isSale || state == EUISTATE::Browsing) m_grid->setMultySelect(isSale);

    widget("PanelHint").setVisible(state == EUISTATE::Browsing);
    widget("PanelEquipDetail").setVisible(state == EUISTATE::EquipmentDetail);
    widget("PanelItemDetail").setVisible(state == EUISTATE::ItemDetail);
    widget("PanelSale").setVisible(isSale);
    m_saleList->view().setVisible(isSale);
    m_state = state;
}

void bg_Scene::showItemDetail(const EquipCell& cell) {
    const BgData& item = *cell.item();
    ItemDetail::show(panel("PanelItemDetail"), cell, item.sellPrice);

    const ItemUse* use = useOf(item);
    button("ButtonUseOne").setVisible(use != nullptr);
    button("ButtonBatUse").setVisible(use && use->inBatches);
}

void bg_Scene::showEquipDetail(const EquipCell& cell) {
    EquipDetail::show(panel("PanelEquipDetail"), cell);
    label("LabelEquipBaseCaption1").setText(EquipDetail::baseAttributeName(*cell.item()));
    for (const char* name : {"LabelEquipBaseCaption3", "LabelEquipBase3"}) widget(name).setVisible(false);
}

EquipCell* bg_Scene::selectedCell() const {
    EquipCell* cell = EquipCell::at(*m_grid, m_selectedPos);
    return cell && cell->item() ? cell : nullptr;
}

void bg_Scene::showInGrid(EquipCell& cell, BgData* item) {
    cell.addData(item);
    cell.levelLabel().setVisible(true);
    cell.countLabel().setVisible(true);
}

void bg_Scene::discard(EquipCell& cell) {
    // The bag needs the item pointer, which removeData takes out of the cell, so this comes first.
    bag().delBgData(cell.item());
    cell.removeData();
    cell.setSelectable(false);
}

// Unlocking

void bg_Scene::askToUnlock() {
    // The offer covers the cells from the first locked one up to the tapped one. With a capacity
    // of 20, a tap on index 24 gives 24 - 20 + 1 = 5 cells for 50 gold.
    const int cells = m_selectedPos - bag().maxCapacity() + 1;
    const auto question = dlgDoOrCancel(
        format("解锁%d个背包格子，需要花费%d黄金，是否确定要解锁背包格子？", cells, cells * kGoldPerCell));
    question->addOkReleaseEvent({this, &bg_Scene::unlockCellCB});
    // A locked cell can also be tapped during a sale, and closing the question then ends that
    // sale. endSale leaves m_selectedPos alone, so unlockCellCB can still read it.
    question->addAfterCloseEvent({this, &bg_Scene::endSale});
}

void bg_Scene::unlockCellCB() {
    // Sends the wanted total capacity, not the number of new cells: index 24 asks for 25.
    getData({UnLockCells, m_selectedPos + 1});
}

void bg_Scene::onCellsUnlocked(const ResponseData& reply) {
    // The old capacity has to be read before setMaxCapacity replaces it. Going from 20 to 25 opens
    // indexes 20 to 24, as far as the grid reaches. A cell there that already shows an item is
    // passed over, since showUnlocked would hide its picture and make it unselectable.
    const int before = std::max(bag().maxCapacity(), 0);
    const int after = std::max(reply.number(1), 0);
    for (int index = before; index < std::min(after, m_grid->getListSize()); ++index) {
        if (UIItemCell* cell = m_grid->getItemCell(index); cell->isEmpty()) showUnlocked(*cell);
    }
    bag().setMaxCapacity(after);
    reduceRoleMoney(getRoleID(), EMONEY::Gold, reply.number(2));
    ShowOkMessage(format("解锁%d个背包格子", after - before));
}
