// The festival's bosses and the endless challenge.

#include "engine/core/Log.h"
#include "tests/player/Battle.h"
#include "tests/player/Player.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 kBesideDialog{20, 20};
constexpr double kWalkSeconds = 5;
constexpr double kScrollSeconds = 12;

std::string monster(int position) {
    return format("Monster%d", position);
}

/// With the replay skipped.
void defeatAndPlunder(Player& player, int position) {
    player.tap(monster(position));
    player.wait(kWalkSeconds);
    player.tap(monster(position));
    player.tapAt(kBesideDialog);
}

void enterSkippingBattles(Player& player) {
    player.tap("EndlessChallengesButton");
    player.tap("IgnoreBattleCheckBox");
}

TEST(Festival, ABeatenBossGivesItsRewardOnceADay) {
    Player player{Player::Demo{}};
    player.tap("festivalButton");
    player.shot();
    player.tap("Button_zs_1");
    battle::finish(player);
    EXPECT_TRUE(player.isShown("ImageView_yzs"));

    player.tap("Button_zs_1");
    player.tapAt(kBesideDialog);
    EXPECT_FALSE(player.canTap("Button_zs_1"));
    player.tap("gb");
    player.tap("festivalButton");
    EXPECT_FALSE(player.canTap("Button_zs_1"));
    EXPECT_TRUE(player.canTap("Button_zs_2"));
    player.shot("claimed");

    player.tap("gb");
    player.skipTime(24h);
    player.tap("festivalButton");
    EXPECT_FALSE(player.isShown("ImageView_yzs"));
    // The client keeps these records of the day before until their own screens ask for them.
    for (const char* stale : {"vip_u.day_recv_utc", "maid_u.today_art", "activity_7daygift_u"}) player.mayDiffer(stale);
}

TEST(Festival, ARefusedOrClosedFestivalCanBeLeft) {
    Player player{Role{}.level(30)};
    player.wire().refuseNext(GetFestivalInfo, 12);
    player.tap("festivalButton");
    player.tap("gb");

    player.wire().answerNext(GetFestivalInfo, R"({"method":"120002","result":"0"})");
    player.tap("festivalButton");
    EXPECT_TRUE(player.sees("抱歉，活动已经关闭"));
    player.tap("gb");
}

TEST(Endless, ClearedStagesScrollOnAndEarnTheirRewardOnce) {
    Player player{Player::Demo{}};
    enterSkippingBattles(player);
    player.shot();

    for (int stage = 0; stage < 2; ++stage) {
        EXPECT_FALSE(player.canTap("stageRewardButton0"));
        for (int position = 1; position <= 5; ++position) {
            defeatAndPlunder(player, position);
            if (stage == 0 && position == 4) player.shot("plundered");
        }
        player.wait(kScrollSeconds / 2);
        if (stage == 0) player.shot("scrolling");
        player.wait(kScrollSeconds / 2);
    }
    EXPECT_EQ(player.text("myCount2"), "10");

    player.tap("stageRewardButton0");
    player.tapAt(kBesideDialog);
    EXPECT_FALSE(player.canTap("stageRewardButton0"));
    player.tap("rankButton");
    player.wait(1);
    EXPECT_EQ(player.text("bestName2"), "云中客");
    player.shot("ranks");
}

TEST(Endless, PoisonCostsMoneyAndTheRoleNeverTurnsBack) {
    Player player{Player::Demo{}, {1600, 720}};
    player.tap("EndlessChallengesButton");
    const int silver = player.silver();
    player.tap("poisonButton");
    player.tap(monster(3));
    player.wait(0.8);
    player.shot("poison");
    player.wait(1);
    EXPECT_EQ(player.silver(), silver - 2000);
    EXPECT_TRUE(player.sees("Lv59"));
    EXPECT_TRUE(player.sees("下毒消耗：4000银两"));

    player.tap("poisonButton");
    player.tap(monster(3));
    battle::finish(player);
    player.wait(kWalkSeconds);
    player.tap(monster(1));
    EXPECT_TRUE(player.sees("大侠一去不回头！"));
}

TEST(Endless, NoReplyLeavesTheScreenBusy) {
    Player player{Player::Demo{}};
    enterSkippingBattles(player);
    Wire& wire = player.wire();
    player.tap("gb");
    player.tap("EndlessChallengesButton");

    wire.answerNext(PostEndlessChallenge, "not JSON");
    wire.refuseNext(PostEndlessChallenge, 2703);
    // Lost and finished, while the server has no new stage to give.
    wire.answerNext(PostEndlessChallenge, R"({"method":"121002","result":"0","param1":"1","param2":"9"})");
    for (int attempt = 0; attempt < 4; ++attempt) player.tap(monster(1));
    EXPECT_EQ(wire.count(PostEndlessChallenge), 4);
    EXPECT_EQ(player.text("myCount2"), "1");
}

}  // namespace
