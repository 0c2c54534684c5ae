/*
 * Runs each probe in a fresh copy of this program. `add` files the measurement under its name and
 * registers a benchmark, which starts the copy with `kFlag` and that name. There `run` finds the
 * measurement and prints its reading as a line of JSON, which the first process parses.
 */
#include "bench/Probes.h"

#include <iostream>

#include <benchmark/benchmark.h>
#include <json/json.h>
#include <unistd.h>

#include "bench/Child.h"

namespace probes {
namespace {

// The copy fills this by the same calls to `add`, made before `run`, so both processes know the
// same names.
std::map<std::string, std::function<Reading()>> known;

void measureInChild(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        Child probe{{"/proc/self/exe", std::string{kFlag}, name}, STDOUT_FILENO};
        Json::Value reading;
        // A probe that ends without a line gives an empty text, which fails to parse and so counts
        // as an error.
        if (!Json::Reader{}.parse(probe.readLine().value_or(""), reading)) {
            state.SkipWithError("The probe failed");
            break;
        }
        state.SetIterationTime(reading["seconds"].asDouble());
        for (const std::string& counter : reading["counters"].getMemberNames()) {
            state.counters[counter] = reading["counters"][counter].asDouble();
        }
    }
}

}  // namespace

void add(const std::string& name, std::function<Reading()> measure) {
    known[name] = std::move(measure);
    benchmark::RegisterBenchmark(name.c_str(), measureInChild, name)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void run(const std::string& name) {
    const Reading reading = known.at(name)();
    Json::Value line;
    line["seconds"] = reading.seconds;
    for (const auto& [counter, value] : reading.counters) line["counters"][counter] = value;
    // The writer ends the object with the newline that `readLine` waits for.
    std::cout << Json::FastWriter{}.write(line) << std::flush;
}

}  // namespace probes
