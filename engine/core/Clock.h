#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

/// Frame times are rounded, so a moment counts as reached when no more than this many seconds are missing.
constexpr double kTimeTolerance = 1e-5;

/// The one source of time: the real one, or one that tests step by hand. It may be read on any thread.
class Clock {
public:
    static Clock& shared();

    /// Seconds since some fixed moment; never runs backwards.
    double now() const;
    /// Milliseconds since the Unix epoch.
    std::int64_t wallMilliseconds() const;
    /// A hand-stepped clock advances instead of waiting.
    void sleep(std::chrono::microseconds time);

    /// From now on time stands still but for `advance` and `sleep`.
    void stepByHand(std::int64_t wallMilliseconds);
    void advance(double seconds);

private:
    std::atomic<bool> m_byHand = false;
    std::atomic<std::int64_t> m_wallNanoseconds = 0;
};

}  // namespace engine
