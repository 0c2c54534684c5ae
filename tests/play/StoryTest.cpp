// From a new account to the last feature, by taps alone.

#include "tests/player/Guide.h"

namespace {

/// Where the last feature opens.
constexpr int kGoalLevel = 35;
constexpr int kMostMoves = 160;

void playTheMainTasks(Player& player) {
    for (int move = 0; move < kMostMoves && player.level() < kGoalLevel; ++move) guide::playOn(player);
    EXPECT_EQ(player.level(), kGoalLevel);
}

TEST(Story, TheGuideAndTheMainTasksTakeANewAccountToTheLastFeature) {
    Player player{Player::AtLogin{"newcomer"}};
    guide::createRole(player, "lj");
    guide::followTo(player);
    playTheMainTasks(player);
}

TEST(Story, ARestartEndsTheGuideAndTheTasksAloneSuffice) {
    Player player{Player::AtLogin{"newcomer"}};
    guide::createRole(player, "lq");
    guide::followTo(player, GuideStep::AttackStageEnemy);
    player.signInAgain();
    EXPECT_FALSE(guide::isOn());
    playTheMainTasks(player);
}

}  // namespace
