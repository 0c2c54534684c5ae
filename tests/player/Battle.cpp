#include "tests/player/Battle.h"

namespace battle {
namespace {

constexpr double kLongestFightSeconds = 900;

}  // namespace

void watch(Player& player) {
    ASSERT_EQ(player.screen(), "BattleScene.json");
    player.waitFor("onClose", kLongestFightSeconds);
}

void finish(Player& player) {
    watch(player);
    player.tap("onClose");
}

}  // namespace battle
