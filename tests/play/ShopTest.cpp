/*
 * Buys in the silver, exchange, black market and gold shops and checks money, stock and bag after
 * each outcome. The tests reach a shop through a character's service or an activity, except one
 * that opens the scene directly with a shop number that has no goods. For the black market,
 * prepared replies replace the server's list, which fixes the goods and the time until the next
 * refresh. Such a reply has to be queued before the tap that causes the request.
 */
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Shop/shopScene.h"
#include "server/core/Reply.h"
#include "tests/player/Activities.h"
#include "tests/player/Hub.h"

using activities::Activity;
using hub::Npc;
using hub::Service;

namespace {

constexpr int kIron = 20001;
constexpr int kRefreshGold = 20;
// Also the most the client may show: a list of thirteen goods still has to give twelve cells.
constexpr int kMarketCells = 12;

// With an empty bag, `itemCount` afterwards counts just what the test bought.
Role customer() {
    return Role{}.level(35).emptyBag();
}

int number(const Player& player, const std::string& label) {
    return std::stoi(player.text(label));
}

EquipCell& goodsAt(const Player& player, int index) {
    return static_cast<EquipCell&>(player.cell(index));
}

void openMarket(Player& player) {
    activities::enter(player, Activity::BlackMarket);
}

void openGoldShop(Player& player) {
    activities::enter(player, Activity::IngotShop);
}

// For buttons that ask before they act. Where a purchase happens at once, as in the silver shop,
// tap the button alone.
void agreeTo(Player& player, const std::string& button) {
    player.tap(button);
    player.tap("ButtonDialogOk");
}

// `seconds` is the time until the client asks for new goods by itself. `goods` is a flat list with
// three numbers for each cell, the item's id first.
std::string marketReply(int seconds, const std::string& goods) {
    return server::Reply{}.params(shopScene::kBlackMarket, seconds, 0).data(1, goods).envelope(RefreshBlackMarket, 0);
}

/// So many cells with a stock of five.
std::string alikeGoods(int cells) {
    // The first cell is written without a comma in front, so two cells give "20002,0,5,20002,0,5".
    // Zero cells would still give one.
    std::string goods = "20002,0,5";
    for (int cell = 1; cell < cells; ++cell) goods += ",20002,0,5";
    return goods;
}

// Null when no equipment is on offer. Every cell it passes must hold an item, since `item()` is
// used unchecked.
const EquipCell* firstPieceOnOffer(const Player& player) {
    for (int index = 0; index < kMarketCells; ++index) {
        if (goodsAt(player, index).item()->kind == BgData::Kind::Equipment) return &goodsAt(player, index);
    }
    return nullptr;
}

TEST(Shop, SellsItemsForSilverWhileItLasts) {
    // Enough for one purchase but not for two, so the price has to lie between 151 and 300.
    Player player{customer().silver(300)};
    hub::useService(player, Npc::Merchant, Service::Shop);
    player.shot("keeper");
    // The marks are the layout's five, however many pages the goods fill; only the black market has none.
    EXPECT_TRUE(player.isShown("ImageViewPage5"));
    EXPECT_EQ(player.widget("ImageViewSelect").position(), player.widget("ImageViewPage1").position());
    player.tapCell(0);
    player.shot();
    const int price = number(player, "LableItemPrice");

    player.tap("ButtonBuy");
    EXPECT_TRUE(player.sees("购买成功！"));
    EXPECT_EQ(number(player, "Label_yinliangValue"), 300 - price);
    player.tap("ButtonBuy");
    EXPECT_TRUE(player.sees("银两不足！"));
    EXPECT_EQ(player.itemCount(kIron), 1);
    EXPECT_FALSE(player.cell(24).isSelectable());
}

TEST(Shop, ExchangesEquipmentForTheShopsOwnMoney) {
    Player player{customer().money(server::Money::Mechanism, 500)};
    hub::useService(player, Npc::Smith, Service::ExchangeShop);
    // Dragging to the left turns to the second page, which has to happen before cell 25 can be
    // tapped.
    player.drag({560, 300}, {60, 300});
    EXPECT_EQ(player.widget("ImageViewSelect").position(), player.widget("ImageViewPage2").position());
    player.tapCell(25);
    player.shot("equipment");
    EXPECT_THAT(player.text("LabelEquipPriceCap"), testing::EndsWith("机关决"));

    player.tap("ButtonBuy");
    EXPECT_TRUE(player.sees("购买成功！"));
    // In this shop `Label_yinliangValue` shows the shop's own money, not silver, so the 500 given
    // above is the starting point.
    EXPECT_EQ(number(player, "Label_yinliangValue"), 500 - number(player, "LabelEquipPrice"));
}

TEST(Shop, FitsAWideWindow) {
    Player player{Player::Demo{}, {1600, 720}};
    hub::useService(player, Npc::Tamer, Service::ExchangeShop);
    player.tapCell(5);
    player.shot();
    player.tap("gb");
    // Leaving the shop leads back to the character's dialog, which has to go before the next shop
    // can be opened.
    hub::dismissDialog(player);
    openGoldShop(player);
    player.shot();
}

TEST(Shop, OneWithoutGoodsCanBeLeft) {
    Player player{customer()};
    player.open<shopScene>("shop_1.json", 99);
    EXPECT_TRUE(player.sees("数据不正确！"));
    // The shop stays open after the message, and its close button still has to work.
    player.tap("gb");
}

TEST(BlackMarket, SellsItsStockAndRefreshesForGold) {
    Player player{customer().gold(5000)};
    openMarket(player);
    player.shot("market");
    EXPECT_FALSE(player.isShown("ImageViewPage1"));
    EXPECT_FALSE(player.isShown("ImageViewSelect"));
    int spent = 0;
    for (int index = 0; index < kMarketCells; ++index) {
        const EquipCell& cell = goodsAt(player, index);
        // Read before buying, because the purchase lowers the stock. The label is then compared
        // with this number less one.
        const int stock = cell.item()->count;
        player.tapCell(index);
        agreeTo(player, "ButtonBuy");
        EXPECT_EQ(cell.countLabel().text(), std::to_string(stock - 1));
        // Items and equipment have separate detail panels, each with its own price label, so the
        // visible panel decides which one to read.
        spent += number(player, player.isShown("PanelItemDetail") ? "LableItemPrice" : "LabelEquipPrice");
    }
    agreeTo(player, "Button_sx");
    // Here `Label_huangjinValue` is the price of a refresh, while `Label_yinliangValue` below is
    // the gold that is left.
    EXPECT_EQ(number(player, "Label_huangjinValue"), kRefreshGold);
    EXPECT_EQ(number(player, "Label_yinliangValue"), 5000 - spent - kRefreshGold);
    // The loop had left the last cell selected, so this shows that new goods move the selection
    // back to the first.
    EXPECT_TRUE(player.cell(0).getSelectState());
}

TEST(BlackMarket, NewGoodsCloseAnOpenPurchaseQuestion) {
    Player player{customer()};
    player.wire().answerNext(RefreshBlackMarket, marketReply(5, "20002,0,5,20003,2,2"));
    openMarket(player);
    // The triple 20003,2,2 shows 0 and 20002,0,5 would show 5, which fits the third number less
    // the second.
    EXPECT_EQ(goodsAt(player, 1).countLabel().text(), "0");
    player.tap("ButtonBuy");
    ASSERT_TRUE(player.isShown("ButtonDialogOk"));

    // Outlasts the five seconds of the reply, so the client has asked a second time and replaced
    // the goods under the open question.
    player.wait(7);
    EXPECT_EQ(player.wire().count(RefreshBlackMarket), 2);
    EXPECT_FALSE(player.isShown("ButtonDialogOk"));
    EXPECT_EQ(player.wire().count(BuyItemsFromShop), 0);
}

TEST(BlackMarket, APieceBoughtAsTheGoodsChangeArrivesAndTakesNothingFromTheNewStock) {
    Player player{customer().gold(5000)};
    player.wire();
    openMarket(player);
    // The goods vary, so the market is refreshed until it offers equipment. Ten tries cost at most
    // 200 of the 5000 gold.
    for (int tries = 0; tries < 10 && !firstPieceOnOffer(player); ++tries) agreeTo(player, "Button_sx");
    const EquipCell* offer = firstPieceOnOffer(player);
    ASSERT_TRUE(offer);
    // Copied now, because the cell will hold other goods by the time the bag is checked.
    const int piece = offer->item()->itemId;
    player.tap(*offer);
    player.tap("ButtonBuy");

    player.stage().tap(player.widget("ButtonDialogOk"));
    // Runs only until the purchase has been sent. The new goods can then arrive before its success
    // is shown.
    ASSERT_TRUE(player.stage().runUntil([&] { return player.wire().count(BuyEquipsFromShop) == 1; }, 10));
    player.deliver(*BaseScene::running(), marketReply(60, alikeGoods(kMarketCells)));
    EXPECT_TRUE(player.sees("购买成功！"));

    EXPECT_EQ(player.itemCount(piece), 1);
    // Had the purchase been taken from the cell it was made in, that cell would show 4.
    for (int cell = 0; cell < kMarketCells; ++cell) EXPECT_EQ(goodsAt(player, cell).countLabel().text(), "5");
}

TEST(BlackMarket, SurvivesARefusalAndBadListsOfGoods) {
    Player player{customer()};
    player.wire().refuseNext(RefreshBlackMarket, EXCEP_NO_BLACK_MARKET);
    openMarket(player);
    player.tap("gb");

    // Two numbers where a cell needs three.
    player.wire().answerNext(RefreshBlackMarket, marketReply(60, "20002,0"));
    openMarket(player);
    EXPECT_TRUE(player.stage().hasLogged("black market strItemInfo error! str: 20002,0"));

    player.wire().answerNext(RefreshBlackMarket, marketReply(60, alikeGoods(kMarketCells + 1)));
    agreeTo(player, "Button_sx");
    EXPECT_EQ(std::ssize(player.cell(0).parent()->children()), kMarketCells + 1) << "the cells and their page";

    // The unknown item is second, so one cell and the page remain. The valid 20003 behind it is
    // dropped as well.
    player.wire().answerNext(RefreshBlackMarket, marketReply(60, "20002,0,5,777777,0,5,20003,0,5"));
    agreeTo(player, "Button_sx");
    EXPECT_TRUE(player.sees("网络数据异常"));
    EXPECT_EQ(std::ssize(player.cell(0).parent()->children()), 2) << "the list ends before the unknown item";
}

TEST(GoldShop, PagesThroughItsTabsAndSellsForGold) {
    Player player{customer().gold(15)};
    openGoldShop(player);
    player.shot();
    player.tap("Buttonbaoshilei");
    EXPECT_EQ(player.text("Labelyeshu"), "1/4");
    player.tap("Button_right");
    // Tapping the tab that is already open keeps its page, whereas another tab starts at its first
    // page.
    player.tap("Buttonbaoshilei");
    EXPECT_EQ(player.text("Labelyeshu"), "2/4");
    player.tap("Buttonqiyaolei");
    EXPECT_THAT(player.text("Labelyeshu"), testing::StartsWith("1/"));
    player.shot("medicine");

    const EquipCell& card = goodsAt(player, 1);
    // The same purchase twice: 15 gold pays for one only. The refusal changes nothing, so gold and
    // item count are expected to be the same in both rounds.
    for (const char* outcome : {"购买成功！", "黄金不足！"}) {
        player.tap(*card.find("buy"));
        player.tap("ButtonDialogOk");
        EXPECT_TRUE(player.sees(outcome));
        EXPECT_EQ(number(player, "Labelhuangjinshu"), 15 - std::stoi(card.find("price")->plainText()));
        EXPECT_EQ(player.itemCount(card.item()->itemId), 1);
    }
}

}  // namespace
