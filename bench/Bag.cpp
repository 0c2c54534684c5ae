// The bag of the demo role: a full page of cells, and an item described beside it.

#include "bench/Frames.h"

namespace {

void frameBag(benchmark::State& state) {
    constexpr int kAnItem = 3;
    Player player = signInDemo();
    player.tap("zjm_bg");
    player.tapCell(kAnItem, "BagGrid");
    measureFrames(state, player.stage());
}
BENCHMARK(frameBag)->Name("frame/bag")->Apply(tenSeconds);

}  // namespace
