// The real game with its local server, from the start of its process to the first frame of the login screen.

#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/Child.h"
#include "bench/Stopwatch.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

constexpr int kStarts = 5;

/// Nothing when the game ends before it shows a frame.
std::optional<double> secondsToFirstFrame(const TemporaryDirectory& data) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarvolin");

    const Stopwatch stopwatch;
    Child game{{program, "--verbose", "--data-dir", data.path()}, STDERR_FILENO};
    while (const auto line = game.readLine()) {
        if (*line == "The first frame is shown") return stopwatch.seconds();
    }
    return std::nullopt;
}

void report(benchmark::State& state, std::optional<double> seconds) {
    seconds ? state.SetIterationTime(*seconds) : state.SkipWithError("The game did not start");
}

void fiveStarts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// The data directory has to be filled, and the server's database made.
void startFirst(benchmark::State& state) {
    while (state.KeepRunning()) report(state, secondsToFirstFrame(TemporaryDirectory{}));
}
BENCHMARK(startFirst)->Name("start/first")->Apply(fiveStarts);

void startLater(benchmark::State& state) {
    const TemporaryDirectory data;
    secondsToFirstFrame(data);
    while (state.KeepRunning()) report(state, secondsToFirstFrame(data));
}
BENCHMARK(startLater)->Name("start/later")->Apply(fiveStarts);

}  // namespace
