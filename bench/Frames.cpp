#include "bench/Frames.h"

#include "client/Classes/Common/Database/Tables.h"

using namespace engine;

Player signInDemo() {
    // The list would still give the address of the last player's server.
    dbDataSet& servers = *ms_serv_list_u_Instance();
    while (servers.size() > 0) servers.delRecordById(servers.records().begin()->first);
    return Player{Player::Demo{}};
}

void measureFrames(benchmark::State& state, Stage& stage) {
    // The first frame makes the context and uploads the textures.
    stage.draw();
    for (auto _ : state) {
        stage.runFrames();
        stage.draw();
    }
}

void measureUpdates(benchmark::State& state, Stage& stage) {
    for (auto _ : state) stage.runFrames();
}

void tenSeconds(benchmark::internal::Benchmark* benchmark) {
    constexpr int kFrames = 600;
    benchmark->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

namespace {

/// The least that a frame can cost: one picture that fills the window.
void frameFloor(benchmark::State& state) {
    Stage stage;
    stage.scene().add<ImageView>("bg_mountains.jpg").setAnchor({0, 0});
    measureFrames(state, stage);
}
BENCHMARK(frameFloor)->Name("frame/floor")->Apply(tenSeconds);

}  // namespace
