/*
 * Runs the shops that share one grid, the black market among them; m_shopType selects the
 * catalogue and the money. Goods go into cells, a selected cell opens the details, and buying
 * sends a request for that cell's goods. Items are delivered from the reply to the purchase, while
 * equipment needs a second request for its record. Both ways end in deliver, which also lowers the
 * black market's stock.
 */
#include "client/Classes/Scenes/Shop/shopScene.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Shop/Purchase.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr Rect kGridArea{{42, 51}, {570, 570}};
constexpr Vec2 kGridGap{5, 5};
constexpr int kGridZ = 12;
constexpr int kMoneyNameZ = 50;
constexpr float kMoneyNameSize = 26;
/// From the icon whose place the name takes.
constexpr Vec2 kMoneyNameOffset{-40, 0};
constexpr int kPageMarks = 5;
constexpr int kEquipmentRecord = 4;
constexpr ItemType kOtherInstanceType{2};

// The shop shares these numbers with screens that the guide leads through long before a shop opens.
constexpr int kStepSelectGoods = GuideStep::RaiseRealm;
constexpr int kStepBuy = GuideStep::OpenSkills;
constexpr int kStepTurnPage = GuideStep::StudySkill;

/// The shops that take something other than silver.
constexpr struct {
    // Both ends are part of the range. Type 29 misses the first entry and matches 28 to 30, so it
    // takes HeroineToken; a type in none of them takes silver.
    int firstType;
    int lastType;
    EMONEY kind;
} kShopMoney[] = {
    {25, 27, EMONEY::BlackIron},
    {28, 30, EMONEY::HeroineToken},
    {31, 33, EMONEY::ActionPoints},
    {shopScene::kBlackMarket, shopScene::kBlackMarket, EMONEY::Gold},
};

// The kind decides which request buy sends: Item goes out as an item, Equipment and Other as
// equipment.
BgData::Kind goodsKind(int itemId) {
    if (itemTypeOf(itemId) == ItemType::Equipment) return BgData::Kind::Equipment;
    return itemTypeOf(itemId) == kOtherInstanceType ? BgData::Kind::Other : BgData::Kind::Item;
}

std::string pageMark(int page) {
    // Page 0 gives ImageViewPage1. There are five marks, so page 7 is held at ImageViewPage5
    // instead of naming a widget beyond them.
    return format("ImageViewPage%d", std::clamp(page + 1, 1, kPageMarks));
}

}  // namespace

void shopScene::childCreator() {
    initSShopMallData();
    doNewBieGuideAStep(false, kStepSelectGoods);
    // The grid has to exist before the shop is opened, since openShop adds its cells to m_list.
    createGrid();
    createDetailPanels();
    if (isBlackMarket()) {
        openMarket();
    } else {
        openShop();
    }
    showMoney();
}

void shopScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case BuyItemsFromShop: onItemBought(reply); break;
        case BuyEquipsFromShop: onEquipmentBought(reply); break;
        case GetEquipInfo: onEquipmentRecord(reply); break;
        case RefreshBlackMarket: onMarketContents(reply); break;
        default: break;
    }
    // Repeated after an accepted reply of whatever code, so the handlers above need not refresh
    // the money themselves.
    showMoney();
    removeLoadingLayer();
}

EMONEY shopScene::moneyKind() const {
    for (const auto& [firstType, lastType, kind] : kShopMoney) {
        if (m_shopType >= firstType && m_shopType <= lastType) return kind;
    }
    return EMONEY::Silver;
}

void shopScene::showMoney() {
    const unsigned amount = getRoleMoney(getRoleID(), moneyKind());
    // Silver is shortened by dispToWan; the other kinds are written out in full.
    label("Label_yinliangValue").setText(moneyKind() == EMONEY::Silver ? dispToWan(amount) : std::to_string(amount));
}

void shopScene::showMoneyName() {
    // The icon is hidden but still supplies the position for the name that replaces it.
    Widget& icon = widget("ImageView_yinliang");
    icon.setVisible(false);
    Label& name = panel("Panel").addChild(make<Label>(moneyName(moneyKind()), kMoneyNameSize), kMoneyNameZ);
    adaptToWindow(name);
    name.setPosition(icon.position() + KelUtilities::autoPoint(kMoneyNameOffset));
}

// The goods

void shopScene::openShop() {
    const auto catalogue = catalogueOf(m_shopType);
    // The loop after this one adds empty cells until the last page is full. An empty catalogue has
    // size 0, which counts as full, so it gets none.
    for (const Ref<BgData>& goods : catalogue) addGoods(goods);
    while (m_list->getListSize() % kCellsPerPage != 0) addGoods(nullptr);
    // The caption picture is read from the row of the first goods, so there must be at least one.
    if (!catalogue.empty()) {
        image("ImageViewCaption").setPicture(textAt(m_shopType, catalogue.front()->itemId, ShopConfigColumn::Icon));
    }

    if (moneyKind() != EMONEY::Silver) showMoneyName();
    removeLoadingLayer();
}

void shopScene::createGrid() {
    m_list = ListControl::create(UIExtScrollView::addTo(panel("Panel"), kGridArea, ScrollDirection::Horizontal, kGridZ),
                                 {.gap = kGridGap, .paged = true});
    m_list->addScrollActionEvent({this, &shopScene::adaptPage});
    m_list->addCellReleaseEvent({this, &shopScene::onGoodsSelected});
}

/// Null gives an empty cell.
void shopScene::addGoods(const Ref<BgData>& goods) {
    // createGoods marks everything as Item, so the real kind is set here, before the cell receives
    // the goods.
    if (goods) goods->kind = goodsKind(goods->itemId);
    const auto cell = EquipCell::create();
    cell->addData(goods);
    // Empty cells cannot be selected. buy relies on this when it uses the selected cell's item
    // without a null check.
    cell->setSelectable(goods != nullptr);
    cell->countLabel().setVisible(isBlackMarket());
    m_list->addItemCell(cell);
}

/// The black market's goods never fill a second page.
void shopScene::hidePageMarks() {
    for (int page = 0; page < kPageMarks; ++page) widget(pageMark(page)).setVisible(false);
    widget("ImageViewSelect").setVisible(false);
}

void shopScene::adaptPage() {
    // Without a current page there is no mark to move to, and the guide does not advance.
    if (m_list->getCurrentPage() == ListControl::kNone) return;
    widget("ImageViewSelect").setPosition(widget(pageMark(m_list->getCurrentPage())).position());
    doNewBieGuideNextStep(kStepTurnPage);
}

void shopScene::onGoodsSelected() {
    showDetail(EquipCell::selectedIn(*m_list));
    doNewBieGuideAStep(false, kStepBuy);
}

// Buying

void shopScene::onBuyRelease() {
    // Ordinary shops send the request at once; the black market spends gold and asks first.
    if (!isBlackMarket()) return buy();
    m_purchaseQuestion = askToSpendGold({this, &shopScene::buy});
}

void shopScene::buy() {
    // The cell is remembered for the reply, as the player may have selected another by then. With
    // nothing selected, no request is sent.
    m_boughtCell = EquipCell::selectedIn(*m_list);
    if (!m_boughtCell) return;

    const int id = m_boughtCell->item()->itemId;
    const int cell = m_list->getSelectPos();
    if (m_boughtCell->item()->kind == BgData::Kind::Item) {
        // The black market also sends the position of the cell. Items carry a count of 1, which
        // the equipment request below leaves out.
        getData(isBlackMarket() ? urlParams{BuyItemsFromShop, m_shopType, id, 1, cell}
                                : urlParams{BuyItemsFromShop, m_shopType, id, 1});
    } else {
        getData(isBlackMarket() ? urlParams{BuyEquipsFromShop, m_shopType, id, cell}
                                : urlParams{BuyEquipsFromShop, m_shopType, id});
    }
}

void shopScene::onItemBought(const ResponseData& reply) {
    // The server has charged by now, so the payment is booked before the item is looked up. An
    // unknown item gives a message and is not delivered.
    if (!payForPurchase(reply)) return;
    if (!rowAt<ItemsInfoColumn>(reply.number(2))) return ShowExcepMessage("物品类型错误！");
    deliver(reply.number(2), reply.number(3));
}

void shopScene::onEquipmentBought(const ResponseData& reply) {
    // This reply brings the charge but not the equipment's data, so its number is used to request
    // the record. Delivery waits for that second reply.
    if (payForPurchase(reply)) getData({GetEquipInfo, reply.number(3)});
}

void shopScene::onEquipmentRecord(const ResponseData& reply) {
    const std::string& record = reply.getParamData(1);
    if (record.empty()) return ShowExcepMessage("网络数据错误！");
    if (reply.number(1) != kEquipmentRecord) return;

    // The record is stored in the equipment data before its id goes into the bag.
    putJsonRecToDataset(record, equip_uInstance());
    deliver(getIdFromJsonRec(record), 1);
}

void shopScene::deliver(int id, int count) {
    receiveGoods(id, count);
    // Other shops show no stock, so there is nothing to lower.
    if (!isBlackMarket() || !m_boughtCell) return;

    int& left = m_boughtCell->item()->count;
    // Limits the deduction to what is left: with 3 in stock and a count of 5, 3 are taken and the
    // label shows 0. A negative count takes nothing.
    left -= std::clamp(count, 0, left);
    m_boughtCell->countLabel().setText(left);
}
