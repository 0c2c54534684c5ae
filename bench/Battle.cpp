// A battle with all ten sites taken, from its first action on.

#include "tests/player/Battle.h"

#include "bench/Frames.h"

namespace {

constexpr double kOpeningSeconds = 3.5;

void enterBattle(Player& player) {
    battle::openFullFight(player);
    player.wait(kOpeningSeconds);
}

void frameBattle(benchmark::State& state) {
    Player player = signInDemo();
    enterBattle(player);
    measureFrames(state, player.stage());
}
BENCHMARK(frameBattle)->Name("frame/battle")->Apply(tenSeconds);

void updateBattle(benchmark::State& state) {
    Player player = signInDemo();
    enterBattle(player);
    measureUpdates(state, player.stage());
}
BENCHMARK(updateBattle)->Name("update/battle")->Apply(tenSeconds);

}  // namespace
