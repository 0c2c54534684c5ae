#pragma once

// Measures whatever a stage shows, one frame an iteration.

#include <benchmark/benchmark.h>

#include "tests/player/Player.h"

/// The demo role on its hub. Unlike a scenario, a benchmark may follow another one in its process.
Player signInDemo();

/// Each frame is drawn to the end.
void measureFrames(benchmark::State& state, Stage& stage);
/// Nothing is drawn.
void measureUpdates(benchmark::State& state, Stage& stage);

/// Ten seconds of play in one run, so that a screen is set up once: `BENCHMARK(x)->Apply(tenSeconds)`.
void tenSeconds(benchmark::internal::Benchmark* benchmark);
