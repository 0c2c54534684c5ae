// The limits of the bag, the role's growth and the shops that a well-behaved client never runs into.

#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kGrocer = 1;
constexpr Int kWeaponShop = 2;
constexpr Int kBlackMarket = 50;
constexpr Int kWhenDue = 1;

constexpr Int kIron = 20001;
constexpr Int kSpear = 10512;
constexpr Int kSabre = 10522;
constexpr Int kStarterBox = 99001;
constexpr Int kHighLevelBox = 61010;

TEST(Trade, RefusesWhatTheRoleDoesNotHoldOrMayNotUse) {
    Game game;
    // The role holds just two pieces of iron, a box above its level and an unworn sabre for
    // another job, so each row below fails on the one rule it names.
    const Int sabre = game.role([](Role& role) {
        grant(role, {{kIron, 2}, {kHighLevelBox, 1}});
        return addEquipment(role, kSabre).key();
    });
    game.expectRefusals({
        {"SellItems", {kIron, 3}, Error::LackItems},
        {"SellItems", {sabre, 2}, Error::BadParameter},
        {"UnLockCells", {kMaxBagCells + 1}, Error::OutOfRange},
        {"OpenBox", {kHighLevelBox, 1}, Error::ItemNeedsLevel},
        {"ConvertToMoney", {kStarterBox, 1}, Error::BadItemKind},
        {"InRoleEqeuip", {sabre}, Error::WrongJobEquipment},
        {"OutRoleEqeuip", {sabre}, Error::NothingWorn},
        {"BuyItemsFromShop", {kWeaponShop, kIron, 1}, Error::NoShopItem},
        {"BuyItemsFromShop", {kWeaponShop, kSpear, 1}, Error::BadItemKind},
        {"BuyEquipsFromShop", {kGrocer, kIron}, Error::BadItemKind},
        {"RefreshBlackMarket", {kGrocer, kWhenDue}, Error::NoBlackMarket},
    });
}

TEST(Trade, AFullBagCostsNothingAndAWornPieceIsNotSold) {
    Game game;
    const Int worn = game.role([](Role& role) {
        // No cell is left free. Buying needs one, and so does taking off a worn piece, which has
        // to return to the bag.
        setBagCapacity(role, std::ssize(bagCells(role)));
        return wornEquipment(role).front();
    });
    game.expectRefusals({
        {"BuyItemsFromShop", {kGrocer, kIron, 1}, Error::BagFull},
        {"BuyEquipsFromShop", {kWeaponShop, kSpear}, Error::BagFull},
        {"OutRoleEqeuip", {worn}, Error::BagFull},
    });
    // Only the refusal itself matters here; its error code is not compared.
    game.refusal("SellItems", {worn, 1});
}

TEST(Trade, AMeridianStopsAtTheRealmsLimit) {
    Game game;
    // Level 3 is as far as the starting realm lets this meridian go. After UpdateTaoism raises the
    // realm, the same request brings it to 4.
    game.role([](Role& role) { role.record(kMeridiansTable).set("du_lv", 3); });
    EXPECT_EQ(game.refusal("UpdateMeridians", {1}), Error::TaoismTooLow);
    game.ask("UpdateTaoism");
    EXPECT_EQ(game.ask("UpdateMeridians", {1}).param(3), 4);
}

TEST(Trade, TheBlackMarketKeepsItsGoodsUntilTheirTimeIsUp) {
    Game game;
    game.role([](Role& role) { setMoney(role, Money::Gold, 10'000); });
    // Looking at the market sends the refresh that takes effect only when due, so it can be
    // repeated without changing the goods early.
    const auto look = [&] { return game.ask("RefreshBlackMarket", {kBlackMarket, kWhenDue}); };
    const auto goods = [&] { return look().body["data1"].asString(); };

    const Int seconds = look().param(2);
    // The goods are a flat list with three numbers for each cell, starting with the item id; cell
    // 2 begins at index 6. Wrapping the text in a Request reuses its list parsing.
    const std::vector<Int> fields = Request{{{"str1", goods()}}}.list(1);
    // Equipment is skipped because BuyItemsFromShop refuses it. If every cell held equipment, at()
    // would throw instead of reading past the end.
    Int cell = 0;
    while (game.role([&](Role& role) { return isEquipment(itemInfo(role, fields.at(3 * cell))); })) ++cell;
    const Int id = fields[3 * cell];

    // This buys the whole amount on offer, the third number of the cell, and leaves the cell sold
    // out.
    game.ask("BuyItemsFromShop", {kBlackMarket, id, fields[3 * cell + 2], cell});
    game.expectRefusals({
        {"BuyItemsFromShop", {kBlackMarket, id, 1, cell}, Error::BlackMarketSoldOut},
        {"BuyItemsFromShop", {kBlackMarket, id, 1, cell + 1}, Error::BadBlackMarketCell},
    });

    // The text is taken after the purchase, so the comparison in the last second also shows that
    // the sold-out cell does not fill up again.
    const std::string afterPurchase = goods();
    game.advance(seconds - 1);
    EXPECT_EQ(goods(), afterPurchase);
    // The new goods arrive exactly when the announced time has passed, and a full period starts
    // again.
    game.advance(1);
    EXPECT_NE(goods(), afterPurchase);
    EXPECT_EQ(look().param(2), seconds);
}

}  // namespace
}  // namespace server
