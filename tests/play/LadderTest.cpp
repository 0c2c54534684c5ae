/*
 * Plays the ladder through a simulated player who opens it, challenges the figure on a step, takes
 * the reward and leaves. Outcomes are read from labels, messages and the Taoism balance, which is
 * noted before the first challenge so that a payment shows as a difference. Refusals and altered
 * standings are prepared on the wire before the request they are meant for, since they apply to
 * the next one of that kind.
 */
#include <json/value.h>

#include "client/Classes/Widgets/EquipCell.h"
#include "server/core/Text.h"
#include "server/features/Handlers.h"
#include "tests/player/Activities.h"
#include "tests/player/Battle.h"
#include "tests/player/Sight.h"

namespace {

using server::Money;

constexpr int kLadderLevel = 21;

void openLadder(Player& player) {
    activities::enter(player, activities::Activity::Ladder);
}

/// Steps count from 0, as they stood when the screen opened.
void challenge(Player& player, int step) {
    player.tap(BaseScene::running()->findByTag(10000 + step)->widget("ArmaturePlus"));
}

TEST(Ladder, AVictoryKnocksTheRivalOffAndClimbsIntoTheTopFive) {
    Player player{Player::Demo{}};
    const int tao = player.money(Money::Taoism);
    openLadder(player);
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
    // With the box ticked there is no battle to finish, and the 10 must arrive although gb is
    // tapped at once.
    challenge(player, 5);
    player.tap("gb");
    EXPECT_EQ(player.money(Money::Taoism), tao + 20);
}

TEST(Ladder, ADefeatPaysHalfAndChallengesAndTheRewardCanBeHad) {
    // Placed far above its strength.
    Player player{Role{}.level(kLadderLevel).vip(2).gold(20).with(server::rankDemoRole)};
    const int tao = player.money(Money::Taoism);
    openLadder(player);
    player.tap("IgnoreBattleCheckBox");
    player.wire().refuseNext(TiaoZhanTianTi, static_cast<int>(server::Error::LadderChanged));
    // The refusal uses up the first tap. The same step must still answer the second, which is lost
    // and pays 5 instead of the 10 of a victory.
    challenge(player, 4);
    challenge(player, 4);
    EXPECT_TRUE(player.sees("挑战失败！！"));
    EXPECT_EQ(player.money(Money::Taoism), tao + 5);

    player.tap("Button");
    EXPECT_TRUE(player.sees("花费15黄金购买5+1(VIP特权)次天梯次数。"));
    player.tap("ButtonDialogOk");
    // The refused try costs no attempt: 10 - 1 for the defeat + 5 + 1 bought = 15.
    EXPECT_EQ(player.text("ChallengeCountRemainLabel"), "15/10");
    player.tap("GetRewardImageView");
    EXPECT_FALSE(player.isShown("GetRewardImageView"));
}

TEST(Ladder, TheRewardShowsItsEquipment) {
    constexpr int kPrizeOfRankingEight = 14605;
    Player player{Player::Demo{}};
    openLadder(player);
    player.tap("GetRewardImageView");

    std::vector<int> shown;
    for (const engine::Node* node : sight::allNodes()) {
        const auto* cell = dynamic_cast<const EquipCell*>(node);
        // The cast gives null for nodes of other types, and a cell may hold no item, so both are
        // tested before the id is read.
        if (cell && cell->item()) shown.push_back(cell->item()->itemId);
    }
    EXPECT_THAT(shown, testing::Contains(kPrizeOfRankingEight));
}

TEST(Ladder, RivalsWithoutAPlaceOrAModelAreLeftOut) {
    Player player{Player::Demo{}};
    player.wire().changeNext(GetTianTiInfo, [](const std::string& real) {
        Json::Value reply = server::parseJson(real);
        Json::Value standings = server::parseJson(reply["str1"].asString());
        standings["roletianti"]["cur_ranking"] = "3";
        // The rankings go to the first four rivals in list order. The one at 0 has no place and
        // the one at 1 loses its model below, which leaves 6 and 2.
        for (int index = 0; const char* ranking : {"6", "0", "2", "1"}) {
            standings["tiantilist"][index++]["ranking"] = ranking;
        }
        standings["tiantilist"][3]["modle"] = "";
        reply["str1"] = server::jsonText(standings);
        return server::jsonText(reply);
    });
    openLadder(player);
    EXPECT_EQ(sight::nodesShowing("排名：").size(), 2);
    EXPECT_TRUE(player.sees("排名：2"));
}

TEST(Ladder, ARefusedOpeningLeavesAWayOut) {
    Player player{Role{}.level(kLadderLevel)};
    player.wire().refuseNext(GetTianTiInfo, static_cast<int>(server::Error::LadderChanged));
    openLadder(player);
    player.tap("gb");
    EXPECT_TRUE(player.canTap("zjm_bg"));
}

}  // namespace
