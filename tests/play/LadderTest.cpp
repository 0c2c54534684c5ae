#include "client/Classes/Scenes/Ladder/tianti_Scene.h"
#include "tests/player/Battle.h"

namespace {

using server::Money;

/// Steps count from 0, as they stood when the screen opened.
void challenge(Player& player, int step) {
    player.tap(BaseScene::running()->findByTag(10000 + step)->widget("ArmaturePlus"));
}

TEST(Ladder, AVictoryKnocksTheRivalOffAndClimbsIntoTheTopFive) {
    Player player{Player::Demo{}};
    const int tao = player.money(Money::Taoism);
    player.open<tianti_Scene>();
    player.shot();
    challenge(player, 4);
    battle::finish(player);
    player.wait(6);

    EXPECT_EQ(player.text("HighestRankLabel"), "4");
    EXPECT_EQ(player.text("ChallengeCountRemainLabel"), "9/10");
    EXPECT_EQ(player.money(Money::Taoism), tao + 10);
    player.shot("top");

    // Leaving in the middle of the knock-off loses nothing.
    player.tap("IgnoreBattleCheckBox");
    challenge(player, 5);
    player.tap("gb");
    EXPECT_EQ(player.money(Money::Taoism), tao + 20);
}

TEST(Ladder, ADefeatPaysHalfAndChallengesAndTheRewardCanBeHad) {
    Player player{Role{}.vip(2).gold(20)};
    const int tao = player.money(Money::Taoism);
    player.open<tianti_Scene>();
    player.tap("IgnoreBattleCheckBox");
    player.wire().refuseNext(TiaoZhanTianTi, static_cast<int>(server::Error::LadderChanged));
    challenge(player, 4);
    challenge(player, 4);
    EXPECT_TRUE(player.sees("挑战失败！！"));
    EXPECT_EQ(player.money(Money::Taoism), tao + 5);

    player.tap("Button");
    EXPECT_TRUE(player.sees("花费15黄金购买5+1(VIP特权)次天梯次数。"));
    player.tap("ButtonDialogOk");
    EXPECT_EQ(player.text("ChallengeCountRemainLabel"), "15/10");
    player.tap("GetRewardImageView");
    EXPECT_FALSE(player.isShown("GetRewardImageView"));
}

TEST(Ladder, ARefusedOpeningLeavesAWayOut) {
    Player player{Role{}.level(20)};
    player.wire().refuseNext(GetTianTiInfo, static_cast<int>(server::Error::LadderChanged));
    player.open<tianti_Scene>();
    player.tap("gb");
    EXPECT_TRUE(player.canTap("zjm_bg"));
}

}  // namespace
