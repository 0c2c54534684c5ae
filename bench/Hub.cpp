// The hub of the demo role, with every menu open, the marquee running and the chat polling.

#include "bench/Frames.h"

namespace {

void frameHub(benchmark::State& state) {
    Player player = signInDemo();
    measureFrames(state, player.stage());
}
BENCHMARK(frameHub)->Name("frame/hub")->Apply(tenSeconds);

void updateHub(benchmark::State& state) {
    Player player = signInDemo();
    measureUpdates(state, player.stage());
}
BENCHMARK(updateHub)->Name("update/hub")->Apply(tenSeconds);

}  // namespace
