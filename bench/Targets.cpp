/*
 * Collects figures while benchmarks run and compares them with fixed limits at the end.
 * `ReportRuns` passes each batch to the display and notes its times and counters in one map by
 * name. `Finalize` then looks up each target there and prints a verdict.
 */
#include "bench/Targets.h"

#include <algorithm>
#include <cstdio>

namespace {

/// A limit to the largest figure whose name begins with `figures`, or to its ratio to the figure `floor`.
struct Target {
    std::string figures;
    double limit;
    const char* unit;
    std::string floor;
};

// A name here is a prefix, so "open/" covers every screen with one limit. Targets without a floor
// are absolute.
const Target kTargets[] = {
    {"sprites", 1.15, "x", "sprites_floor"},
    {"frame/hub", 4, "x", "frame/floor"},
    {"frame/bag", 4, "x", "frame/floor"},
    {"frame/battle", 4, "x", "frame/floor"},
    {"update/hub", 0.5, "ms"},
    {"update/battle", 0.5, "ms"},
    {"open/", 50, "ms"},
    {"tables", 2, "x", "tables_floor"},
    {"start/first", 500, "ms"},
    {"start/later", 500, "ms"},
    {"hub_MB", 300, "MB"},
    {"rounds_MB", 1.05, "x", "toured_MB"},
};

using Figures = std::map<std::string, double>;

// With "frame/hub" at 12 ms and "frame/floor" at 4 ms, the value is 3 x, which meets the limit of
// 4.
void print(const Target& target, const Figures& figures) {
    const Figures::value_type* worst = nullptr;
    for (const auto& figure : figures) {
        // A floor may share the prefix of its target, as "sprites_floor" does with "sprites", and
        // must not be taken for the figure under test.
        if (!figure.first.starts_with(target.figures) || figure.first == target.floor) continue;
        if (!worst || figure.second > worst->second) worst = &figure;
    }
    const bool isRatio = !target.floor.empty();
    // A filter may have left out the figure or its floor, and then there is nothing to compare.
    if (!worst || (isRatio && !figures.contains(target.floor))) return;

    const std::string name = worst->first + (isRatio ? " : " + target.floor : "");
    const double value = worst->second / (isRatio ? figures.at(target.floor) : 1);
    std::fprintf(stderr, "%-28s %7.3g %-2s  at most %4g %-2s  %s\n", name.c_str(), value, target.unit, target.limit,
                 target.unit, value <= target.limit ? "met" : "MISSED");
}

}  // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
    m_display.ReportRuns(runs);

    const auto note = [this](const std::string& name, double value) {
        // The first value is inserted as it is. Later ones can only lower it.
        double& least = m_figures.try_emplace(name, value).first->second;
        least = std::min(least, value);
    };
    for (const Run& run : runs) {
        m_failed |= run.error_occurred;
        // Means and other aggregates of repetitions are left out, as they would mix with the
        // single runs.
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        // The bare function name lacks suffixes such as the iteration count, so it matches the
        // targets. The accumulated time is in seconds: 3 s over 600 iterations gives 5 ms.
        note(run.run_name.function_name, 1000 * run.real_accumulated_time / static_cast<double>(run.iterations));
        for (const auto& [name, counter] : run.counters) note(name, counter);
    }
}

void TargetReporter::Finalize() {
    m_display.Finalize();
    std::fputs("\nTargets (of the screens, the slowest to open)\n", stderr);
    for (const Target& target : kTargets) print(target, m_figures);
}
