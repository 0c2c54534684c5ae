#include <cstdlib>

#include "bench/Probes.h"
#include "bench/Targets.h"

int main(int argc, char** argv) {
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
