/*
 * Drives the bag screen from the hub: browsing, selling, unlocking cells, using items and
 * rearranging. The two demo tests share showDemoBag, while the others fill a bag through
 * traveller(), so that they know which item lies in which cell. Results are read from the widgets,
 * from the role's silver, gold and item counts, and from the number of requests that went over the
 * wire.
 */
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/Controls/UIItemCell.h"
#include "engine/core/Log.h"
#include "server/rules/Attempts.h"
#include "tests/player/Player.h"
#include "tests/support/Windows.h"

namespace {

// The bag is ordered by falling id, so the ids fix the cells: kHide (20902) comes before kHerb
// (20901), and kHelmet (10113) after both.
constexpr int kHerb = 20901;
constexpr int kHerbPrice = 30;
constexpr int kHide = 20902;
constexpr int kHidePrice = 80;
constexpr int kHelmet = 10113;
constexpr int kHelmetPrice = 90;
constexpr int kSilverPouch = 50001;
constexpr int kSilverInPouch = 2000;
constexpr int kPartnerToken = 51001;
constexpr int kBeastEgg = 52001;
constexpr int kStagePass = 53001;
constexpr int kGemPouch = 60002;
constexpr int kEquipmentBox = 61001;

/// The bag then holds what the scenario adds, by falling id.
Role traveller() {
    return Role{}.level(10).emptyBag().silver(0);
}

// The index counts over the whole bag, so the page that holds it has to be on view: the download
// test turns to page 2 before it taps 27.
void tapItem(Player& player, int index) {
    player.tapCell(index, "BagGrid");
}

// Starts from the hub. Once ButtonSale is tapped, a tap on a cell puts it up for sale.
void gatherForSale(Player& player, int cells) {
    player.tap("zjm_bg");
    player.tap("ButtonSale");
    for (int cell = 0; cell < cells; ++cell) tapItem(player, cell);
}

void showDemoBag(Player& player) {
    player.tap("zjm_bg");
    player.shot("browsing");
    tapItem(player, 2);
    player.shot();
    player.tap("ImageViewPage2");
    EXPECT_EQ(player.placeOf(player.widget("SeletedDotImageView")), player.placeOf(player.widget("ImageViewPage2")));

    player.tap("ImageViewPage1");
    const auto& cells = BgDataManager::instance()->cells();
    const auto piece = std::ranges::find(cells, BgData::Kind::Equipment, [](auto& cell) { return cell->kind; });
    const int index = piece - cells.begin();
    // The index counts from 0 and the pages from 1, so an index equal to kCellsPerPage lies on
    // page 2.
    player.tap(engine::format("ImageViewPage%d", index / kCellsPerPage + 1));
    tapItem(player, index);
    player.shot("equipment");
    EXPECT_THAT(player.text("LabelEquipBase1"), testing::EndsWith(" (固体+0%)"));

    player.tap("ButtonSale");
    for (int cell = 0; cell < 5; ++cell) tapItem(player, index + cell);
    player.shot("sale");
}

TEST(Bag, ShowsItemsAndEquipment) {
    Player player{Player::Demo{}};
    showDemoBag(player);
}

TEST(Bag, FitsAWideWindow) {
    Player player{Player::Demo{}, {1600, 720}};
    showDemoBag(player);
}

TEST(Bag, DownloadsWhatTheSignInLeftOut) {
    constexpr int kPieces = 27;
    Player player{traveller().item(kHerb, 3).item(kHelmet, kPieces)};
    // Drops the role's equipment record, and the loop then empties both bags from the front until
    // getBgData(0) is null, so that opening the screen has to fetch everything again.
    tableOf(EquipmentDressColumn{})->delRecordById(getRoleID());
    for (BgDataManager* bag : {BgDataManager::instance(), BgDataManager::instanceRoleDressData()}) {
        while (const BgData* cell = bag->getBgData(0)) bag->delBgData(cell);
    }
    const Wire& wire = player.wire();

    player.tap("zjm_bg");
    EXPECT_EQ(wire.count(GetBackPack), 2);
    EXPECT_EQ(wire.count(GetEquipInfo), 4) << "the worn pieces, then the bag's by tens";
    EXPECT_EQ(BgDataManager::instanceRoleDressData()->getBgDataSize(), 1);
    player.tap("ImageViewPage2");
    // The herb takes cell 0 and the pieces 1 to 27, so this is the last of them, from the final
    // request of 10, 10 and 7.
    tapItem(player, kPieces);
    EXPECT_TRUE(player.isShown("PanelEquipDetail"));
}

TEST(Bag, SellingPaysSilverAndFreesTheCells) {
    Player player{traveller().item(kHide, 2).item(kHerb, 3).item(kHelmet)};
    gatherForSale(player, 3);
    // Takes the hides back out of the sale, which leaves three herbs and a helmet: 3 * 30 + 90 =
    // 180.
    player.tapCell(0, "SaleList");
    constexpr int kTotal = 3 * kHerbPrice + kHelmetPrice;
    EXPECT_EQ(player.text("LabelTotalPrice"), std::to_string(kTotal));

    player.tap("ButtonSaleAll");
    EXPECT_TRUE(player.sees("成功出售!"));
    EXPECT_EQ(player.silver(), kTotal);
    EXPECT_EQ(player.itemCount(kHide), 2);
    EXPECT_TRUE(player.cell(1, "BagGrid").isEmpty());
    EXPECT_TRUE(player.canTap("ButtonAdapt"));
}

TEST(Bag, ASaleTakesTenCellsAtMost) {
    Player player{traveller().item(kHelmet, 11)};
    gatherForSale(player, 11);
    // Each helmet fills a cell by itself, so index 10 is the eleventh, and the price stays at 10 *
    // 90 = 900.
    EXPECT_FALSE(player.cell(10, "BagGrid").getSelectState());
    EXPECT_EQ(player.text("LabelTotalPrice"), std::to_string(10 * kHelmetPrice));
}

TEST(Bag, AnInterruptedSaleKeepsOnlyWhatIsUnsold) {
    Player player{traveller().item(kHide, 2).item(kHerb, 3)};
    gatherForSale(player, 2);
    // The identity leaves the first reply as it is but uses up its turn, so the refusal falls on
    // the second request: the hides are sold and the herbs stay.
    player.wire().changeNext(SellItems, std::identity{});
    player.wire().refuseNext(SellItems, EXCEP_LACK_ITEMS);
    player.tap("ButtonSaleAll");

    EXPECT_EQ(player.itemCount(kHide), 0);
    EXPECT_EQ(player.text("LabelTotalPrice"), std::to_string(3 * kHerbPrice));
    EXPECT_FALSE(player.canTap("ButtonAdapt"));

    player.tap("ButtonSaleAll");
    // Two requests in the first attempt and one in the second, for the herbs alone. Silver ends at
    // 2 * 80 + 3 * 30 = 250.
    EXPECT_EQ(player.wire().count(SellItems), 3);
    EXPECT_EQ(player.silver(), 2 * kHidePrice + 3 * kHerbPrice);
}

TEST(Bag, UnlockingCostsTenGoldACellAndEndsASale) {
    Player player{traveller().gold(35).item(kHerb).with([](server::Role& role) { setBagCapacity(role, 10); })};
    gatherForSale(player, 1);
    // Cells 0 to 9 are open, so reaching 12 opens 10, 11 and 12 for 30 gold. That leaves 5, too
    // little for cell 13 at 10.
    tapItem(player, 12);
    EXPECT_TRUE(player.sees("解锁3个背包格子，需要花费30黄金，是否确定要解锁背包格子？"));
    player.shot("unlock");
    player.tap("ButtonDialogOk");
    EXPECT_EQ(player.gold(), 5);
    EXPECT_FALSE(player.cell(12, "BagGrid").isSelectable());
    EXPECT_TRUE(player.canTap("ButtonSale"));

    tapItem(player, 13);
    player.tap("ButtonDialogOk");
    EXPECT_TRUE(player.sees("黄金不足！"));
    EXPECT_TRUE(player.cell(13, "BagGrid").isSelectable());
}

TEST(Bag, TokensAreUsedSinglyOrInABatch) {
    Player player{traveller().item(kStagePass, 2).item(kSilverPouch, 7)};
    player.tap("zjm_bg");
    tapItem(player, 0);
    player.tap("ButtonUseOne");
    EXPECT_TRUE(player.sees("江湖次数"));
    EXPECT_EQ(player.onServer([](server::Role& role) { return bonusAttempts(role, server::Activity::Story); }), 5);

    tapItem(player, 1);
    player.tap("ButtonBatUse");
    // The batch starts at the whole stack of 7 and one is taken off, so 6 * 2000 = 12000 silver
    // come in and one pouch remains for ButtonUseOne.
    player.tap("ButtonDialogMinus");
    player.wait(3);
    player.shot();
    player.tap("ButtonDialogOk");
    EXPECT_EQ(player.silver(), 6 * kSilverInPouch);

    player.tap("ButtonUseOne");
    EXPECT_TRUE(player.cell(1, "BagGrid").isEmpty());
    EXPECT_FALSE(player.isShown("PanelItemDetail"));
}

TEST(Bag, BoxesAndCompanionTokensYieldTheirContents) {
    Player player{traveller().item(kEquipmentBox).item(kGemPouch).item(kBeastEgg).item(kPartnerToken)};
    // A partner's skills are fetched by the screens that show them.
    player.mayDiffer("partner_skill_u");
    player.tap("zjm_bg");
    // Using up an item does not pull the later ones forward, so cells 0 to 3 keep their items
    // until the loop reaches them.
    for (int cell = 0; cell < 4; ++cell) {
        tapItem(player, cell);
        EXPECT_FALSE(player.isShown("ButtonBatUse"));
        player.tap("ButtonUseOne");
        player.wait(3);
        player.tapAt({640, 20});
    }
    for (const int used : {kEquipmentBox, kGemPouch, kBeastEgg, kPartnerToken}) EXPECT_EQ(player.itemCount(used), 0);
    EXPECT_FALSE(player.cell(4, "BagGrid").isEmpty());
}

TEST(Bag, EveryFilledCellOfTheGridShowsItsLevelAndCount) {
    Player player{traveller().item(kHelmet).item(kEquipmentBox)};
    player.tap("zjm_bg");
    tapItem(player, 0);
    ASSERT_EQ(static_cast<EquipCell&>(player.cell(0, "BagGrid")).item()->itemId, kEquipmentBox);
    player.tap("ButtonUseOne");
    player.wait(3);
    player.tapAt({640, 20});

    int pieces = 0;
    for (int index = 0; index < kCellsPerPage; ++index) {
        SCOPED_TRACE(index);
        const auto& cell = static_cast<EquipCell&>(player.cell(index, "BagGrid"));
        if (!cell.item()) continue;
        // Adds one for a piece of equipment. The helmet and the piece from the box make 2.
        pieces += cell.item()->kind == BgData::Kind::Equipment;
        EXPECT_TRUE(cell.levelLabel().isVisible());
        EXPECT_TRUE(cell.countLabel().isVisible());
        EXPECT_EQ(cell.countLabel().text(), std::to_string(cell.item()->count));
    }
    EXPECT_EQ(pieces, 2);
}

TEST(Bag, RearrangingClosesTheGapsAndTheDetail) {
    Player player{traveller().item(kStagePass).item(kSilverPouch)};
    player.tap("zjm_bg");
    tapItem(player, 0);
    // Using up the single pass leaves a gap at cell 0 with the pouch still in cell 1; ButtonAdapt
    // moves the pouch forward and closes its open detail.
    player.tap("ButtonUseOne");
    tapItem(player, 1);
    player.tap("ButtonAdapt");

    EXPECT_FALSE(player.cell(0, "BagGrid").isEmpty());
    EXPECT_FALSE(player.isShown("ButtonUseOne"));
}

}  // namespace

struct BagInAWindow : testing::TestWithParam<engine::Size> {};

// A full stack, selected, shows all its digits and its level under the mark.
TEST_P(BagInAWindow, ASelectedFullStackReadsWhole) {
    // Cloth and iron of low, middle and high quality, which stack up to 999.
    constexpr int kPlainCloth = 20111;
    constexpr int kPurpleIron = 20003;
    constexpr int kRedIron = 20005;
    Player player{traveller().item(kPlainCloth, 9).item(kPurpleIron, 90).item(kRedIron, 999), GetParam()};
    player.tap("zjm_bg");
    // Falling ids put the cloth in cell 0, the 999 pieces of kRedIron in 1 and kPurpleIron in 2,
    // so the full stack has a neighbour on either side.
    tapItem(player, 1);
    player.shot("full-stack");

    const auto& cell = static_cast<EquipCell&>(player.cell(1, "BagGrid"));
    EXPECT_TRUE(cell.getSelectState());
    EXPECT_EQ(cell.countLabel().text(), "999");
    EXPECT_TRUE(cell.levelLabel().isVisible());
}

INSTANTIATE_TEST_SUITE_P(, BagInAWindow, everyWindow(), windowName);
