/*
 * Plays the house as a player would: its levels, the maid and the fruit plots. A test builds a
 * Player from a Role with chosen level and money, goes from the hub into a room by tapping widgets
 * by name, and compares what the screen shows with the player's balances and items. Most requests
 * are answered by the test server. Where a test puts its own reply on the wire, client and server
 * part ways, and mayDiffer has to say so before the test ends.
 */
#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "server/core/Reply.h"
#include "tests/player/Hub.h"

using namespace std::chrono_literals;
using server::Money;

namespace {

constexpr int kMaidsGift = 50001;
/// A box of gains closes at a tap beside its items.
constexpr engine::Vec2 kBesideTheGains{640, 100};

// Starts from the hub and needs a role whose hub shows zjm_zy; HubTest finds that button at level
// 25 but not at 22.
void enter(Player& player, const char* room) {
    player.tap("zjm_zy");
    player.tap(room);
}

// The plot must be open and empty, as the first button belongs to that state and brings up the
// seeds. A locked plot shows grp1 instead and has to be opened first.
void plant(Player& player, const std::string& plot) {
    player.tap(plot + "/grp2_button1");
    player.tap("seed2_1/seed_button");
}

// The reply takes the place of the server's, so the server's role stays as it was. Queue it before
// the tap that sends the request.
void answerNext(Player& player, CgiRequestMothed method, const server::Reply& reply) {
    player.wire().answerNext(method, reply.envelope(method, 0));
}

TEST(House, EachLevelCostsSilverAndChangesTheView) {
    Player player{Role{}.level(27).silver(120000)};
    player.tap("zjm_zy");
    // At level 27 the tree is still hidden; the tests that plant use a role of level 30.
    EXPECT_FALSE(player.isShown("house_ingot_tree_button"));
    player.tap("house_hall_button");
    player.shot();
    player.tap("hall_weiwang_button");
    EXPECT_TRUE(player.sees("敬请期待！"));

    player.tap("hall_upgrade_button");
    player.shot();
    player.tap("upgrade_button");
    EXPECT_EQ(player.text("Label_sy_yl"), "10万");
    player.tap("upgrade_button");
    // The first rise went through and this one is refused for the role's level, so the view below
    // has moved by exactly one picture, to house_2.jpg.
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_ROLE_LEVEL_TOO_LOW)));

    player.tap("gb");
    EXPECT_EQ(BaseScene::running()->image("house_background").picture(), "house_2.jpg");
}

// House and maid both start one step below their top, so a single upgrade each brings them there.
// The house then has no button left to tap, while the maid's still answers, with a refusal.
TEST(House, TheTopLevelsOfferNoMore) {
    Player player{Role{}.level(70).silver(1000000).gold(500).with(
                      [](server::Role& role) { role.record(server::kMaidTable).set("house_lv", 4).set("lv", 14); }),
                  {1600, 720}};
    enter(player, "house_hall_button");
    player.tap("hall_upgrade_button");
    player.tap("upgrade_button");
    EXPECT_FALSE(player.canTap("upgrade_button"));
    player.wait(3);
    player.shot("wide");

    player.tap("gb");
    player.tap("house_maid_button");
    player.tap("maidhouse_upgrade_button");
    player.tap("maid_upgrade_upgrade_button");
    // One rise from level 14 has taken 500 - 360 = 140 gold.
    EXPECT_EQ(player.gold(), 360);
    EXPECT_EQ(player.text("maid_upgrade_next_art_time"), "-");
    EXPECT_FALSE(player.isShown("maid_upgrade_maid3"));
    player.tap("maid_upgrade_upgrade_button");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_MAID_AT_TOP)));
}

TEST(House, WithFewerLevelsInTheTableTheLastOffersNothing) {
    Player player{Role{}.level(70)};
    // Takes out the rows above level 1 before the hall is opened, so a new house already stands at
    // the last level in the table.
    for (int level = 2; level <= 5; ++level) house_S_Instance()->delRecordById(level);
    enter(player, "house_hall_button");
    player.tap("hall_upgrade_button");
    EXPECT_TRUE(player.isShown("current"));
    EXPECT_FALSE(player.isShown("upgrade_button"));
}

// Inner force and the bag start empty, so the balances checked later are exactly what the maid
// gave.
TEST(House, TheMaidWorksWithinHerDailyLimits) {
    Player player{Role{}.level(30).emptyBag().money(Money::InnerForce, 0)};
    enter(player, "house_maid_button");
    EXPECT_EQ(player.itemCount(kMaidsGift), 0);
    player.tap("maidhouse_arts_button");
    // Read before the first tap, because this is the amount that tap should pay out. The second
    // tap is refused, so the balance must equal it once and not twice.
    const int earned = std::stoi(player.text("maidhouse_current_relalize"));
    player.tap("maidhouse_realize_button");
    player.tap("maidhouse_realize_button");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_NO_SHOW_YET)));
    EXPECT_EQ(player.money(Money::InnerForce), earned);

    player.tap("maidhouse_massage_button");
    player.tapAt(kBesideTheGains);
    player.tap("maidhouse_massage_button");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_COOLING)));
    EXPECT_EQ(player.itemCount(kMaidsGift), 1);
    // The label tells how many massages are left: 1 after the first, and 2 again once a day has
    // passed. The refused tap took none.
    EXPECT_EQ(player.text("Label_anmonumber"), "1");
    player.wait(12);
    EXPECT_EQ(player.text("Label_ganwulengquedate"), "00:00:00");
    player.tap("maidhouse_arts_button");

    player.tap("gb");
    // The clock is moved outside the room, so that entering it again shows the new day's figures.
    player.skipTime(24h);
    player.tap("house_maid_button");
    EXPECT_EQ(player.text("Label_anmonumber"), "2");
    EXPECT_EQ(player.text("maidhouse_current_relalize"), "0");
    // The hub has not asked again since midnight.
    player.mayDiffer("activity_7daygift_u");
    player.mayDiffer("vip_u.day_recv_utc");
}

TEST(House, TheMaidRisesOnlyAsFarAsTheHouseAllows) {
    Player player{Role{}.level(30).silver(50000).gold(100)};
    enter(player, "house_maid_button");
    player.tap("maidhouse_upgrade_button");
    player.tap("maid_upgrade_upgrade_button");
    // Changes the way of paying between the two rises, which together take 10 gold and 40000
    // silver.
    player.tap("maid_upgrade_check_button2");
    player.tap("maid_upgrade_upgrade_button");
    player.tap("maid_upgrade_upgrade_button");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_HOUSE_LEVEL_TOO_LOW)));
    // Checked after the third, refused tap, so the balances also prove that a refusal costs
    // nothing.
    EXPECT_EQ(player.gold(), 90);
    EXPECT_EQ(player.silver(), 10000);
}

TEST(House, FruitRipensByTheClockOrForGold) {
    Player player{Role{}.level(30).silver(0).gold(100)};
    enter(player, "house_ingot_tree_button");
    plant(player, "plot1");
    player.tap("gb");
    // Fruit needs an hour. This leaves 10 seconds to go, so the plot is still unripe on return,
    // and the 12 seconds of waiting below carry it past the end.
    player.skipTime(1h - 10s);
    player.tap("house_ingot_tree_button");
    EXPECT_FALSE(player.isShown("plot1/grp3"));
    player.wait(12);
    player.tap("plot1/grp3_button2");
    EXPECT_GE(player.silver(), 1000);
    EXPECT_EQ(player.text("pick_times"), "8");

    player.tap("plot4/grp1_button");
    player.tap("ButtonDialogOk");
    plant(player, "plot4");
    player.tap("accelerate_button");
    player.tap("ButtonDialogOk");
    // Opening plot4 and hurrying its fruit took 100 - 30 = 70 gold together.
    EXPECT_EQ(player.gold(), 30);
    player.tap("plot4/grp3_button1");
    player.tap("ButtonDialogOk");

    // Only the next planting is refused. The plot must then still offer its planting button, as if
    // nothing had been tapped.
    player.wire().refuseNext(HouseFruitPosPlant, EXCEP_COOLING);
    plant(player, "plot4");
    EXPECT_TRUE(player.canTap("plot4/grp2_button1"));
    EXPECT_TRUE(player.canTap("accelerate_button"));
}

TEST(House, RepliesThatFallShortChangeOnlyWhatTheyName) {
    Player player{Role{}.level(30).emptyBag().gold(100)};
    enter(player, "house_ingot_tree_button");
    plant(player, "plot1");
    plant(player, "plot2");
    // Only the first plot is named, and its fruit turns out to be an item.
    answerNext(player, HouseFruitPosMatureAll, server::Reply{}.params(0).str(1, "0,3"));
    // Hands over two of the item, which is the count expected in the bag once plot1 is picked.
    answerNext(player, HouseFruitPosPick, server::Reply{}.params(1, kMaidsGift, 2, 0, 0, 8));
    player.tap("accelerate_button");
    player.tap("ButtonDialogOk");
    // The reply left plot2 out, so its countdown goes on although the player asked to ripen
    // everything.
    EXPECT_TRUE(player.isShown("plot2/label_mature_cutdown"));
    player.tap("plot1/grp3_button2");
    EXPECT_EQ(player.itemCount(kMaidsGift), 2);
    player.tapAt(kBesideTheGains);

    player.tap("gb");
    player.tap("house_maid_button");
    answerNext(player, HouseSetMaidArts, server::Reply{}.params(0, 1, 5, -1, 0, 0, 60));
    player.tap("maidhouse_arts_button");
    EXPECT_EQ(BaseScene::running()->image("maidhouse_art1").picture(), "npzy_q.png");
    EXPECT_EQ(BaseScene::running()->image("maidhouse_art2").picture(), "xlsx_txbjk.png");
    // The server has seen none of this.
    player.mayDiffer(Player::kEverything);
}

TEST(House, TheTreeRedrawsOnlyForItsOwnReplies) {
    Player player{Role{}.level(30)};
    enter(player, "house_ingot_tree_button");
    ASSERT_TRUE(player.isShown("plot1/grp2"));
    // Behind the tree's back the first plot is locked again, which only a redraw would show.
    auto plot = rowAt<FruitposColumn>(getRoleID(), 1);
    // Kept as text so that the same value can be put back at the end; otherwise the client's row
    // would no longer match the server's.
    const std::string state = plot.text(FruitposColumn::State);
    plot.set(FruitposColumn::State, 0u);

    // A reply to the maid's request reaches the tree's screen. Had the tree redrawn for it, plot1
    // would now show grp1, the locked state set above.
    player.deliver(*BaseScene::running(), server::Reply{}.envelope(HouseSetMaidArts, 0));
    EXPECT_TRUE(player.isShown("plot1/grp2"));
    EXPECT_FALSE(player.isShown("plot1/grp1"));
    plot.set(FruitposColumn::State, state);
}

TEST(House, TheDemoRoleKeepsAHousehold) {
    Player player{Player::Demo{}};
    player.tap("zjm_zy");
    player.shot();
    player.tap("house_maid_button");
    player.tap("maidhouse_arts_button");
    player.shot();
    player.tap("maidhouse_upgrade_button");
    player.shot();
    // One tap on gb leads from the upgrade view straight back to the house, where the next room
    // can be chosen.
    player.tap("gb");
    player.tap("house_ingot_tree_button");
    player.shot();
    player.tap("plot5/grp1_button");
    player.tap("plot5/grp2_button1");
    player.shot("seeds");
}

}  // namespace
