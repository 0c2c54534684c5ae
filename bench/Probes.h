#pragma once

// Benchmarks that each run in a process of their own, because what came before would fill the caches and the heap.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace probes {

/// What a probe has measured: its time, and further figures by name.
struct Reading {
    double seconds = 0;
    std::map<std::string, double> counters;
};

/// The flag with which this program starts itself, followed by a probe's name.
constexpr std::string_view kFlag = "--probe";

/// Registers a benchmark whose one iteration is `measure`, run in a new process.
void add(const std::string& name, std::function<Reading()> measure);
/// In that process: measures, and prints the reading.
void run(const std::string& name);

void addOpenings();
void addMemory();

}  // namespace probes
