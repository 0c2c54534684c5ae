#include "tests/player/Battle.h"
#include "tests/player/Hub.h"

namespace {

/// Where the last feature opens.
constexpr int kGoalLevel = 35;
constexpr int kMostSteps = 160;
constexpr engine::Vec2 kBesideNote{100, 360};

TEST(Story, TheMainTasksAloneTakeANewRoleToTheLastFeature) {
    Player player{Role{}};
    for (int step = 0; step < kMostSteps && player.level() < kGoalLevel; ++step) {
        if (player.isShown("dailog_touch_panel")) {
            player.tapAt(kBesideNote);
        } else if (player.screen() == "BattleScene.json") {
            battle::finish(player);
        } else {
            hub::advanceTask(player);
        }
    }
    EXPECT_EQ(player.level(), kGoalLevel);
}

}  // namespace
