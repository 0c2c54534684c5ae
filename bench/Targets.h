#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

/// Passes the results on to the usual display, and keeps them to set them against the project's targets.
class TargetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return m_display.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override;
    /// Prints the targets whose benchmarks have run on the error stream, which leaves the output to
    /// `--benchmark_format`.
    void Finalize() override;

    /// Whether a benchmark could not be run. A missed target is no failure, since that depends on the machine.
    bool hasFailed() const { return m_failed; }

private:
    /// The library keeps it.
    BenchmarkReporter& m_display = *benchmark::CreateDefaultDisplayReporter();
    /// Times in milliseconds and counters, by name. Of repetitions the least counts, as noise only ever adds.
    std::map<std::string, double> m_figures;
    bool m_failed = false;
};
