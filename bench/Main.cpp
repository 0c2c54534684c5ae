#include <cstdlib>

#include "bench/Probes.h"
#include "bench/Targets.h"

namespace {

/// What every benchmark runs under, whatever the filter: Mesa reads its settings when it first makes a context, and
/// the probes and the game started by `start/` inherit them, so they are set before anything runs and always win.
/// One drawing thread, because the ratios then measure the engine's work rather than how many cores were idle.
const struct {
    const char* name;
    const char* value;
} kConditions[] = {
    {"LIBGL_ALWAYS_SOFTWARE", "1"},
    {"LP_NUM_THREADS", "0"},
    {"SDL_VIDEODRIVER", "offscreen"},
    {"SDL_AUDIODRIVER", "dummy"},
};

}  // namespace

int main(int argc, char** argv) {
    for (const auto& condition : kConditions) setenv(condition.name, condition.value, /*overwrite=*/1);

    probes::addOpenings();
    probes::addMemory();
    if (argc == 3 && argv[1] == probes::kFlag) {
        probes::run(argv[2]);
        return EXIT_SUCCESS;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
