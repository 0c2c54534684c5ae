/*
 * Gives time from the system clocks, or from one counter of nanoseconds once `stepByHand` was
 * called; `now` and `wallMilliseconds` then both read that counter, so they move together.
 */
#include "engine/core/Clock.h"

#include <cmath>
#include <thread>

namespace engine {

using namespace std::chrono;

Clock& Clock::shared() {
    static Clock clock;
    return clock;
}

double Clock::now() const {
    if (m_byHand) return duration<double>{nanoseconds{m_wallNanoseconds}}.count();
    return duration<double>{steady_clock::now().time_since_epoch()}.count();
}

std::int64_t Clock::wallMilliseconds() const {
    const nanoseconds wall = m_byHand ? nanoseconds{m_wallNanoseconds} : system_clock::now().time_since_epoch();
    return duration_cast<milliseconds>(wall).count();
}

void Clock::sleep(microseconds time) {
    if (m_byHand) {
        m_wallNanoseconds += nanoseconds{time}.count();
    } else {
        std::this_thread::sleep_for(time);
    }
}

void Clock::stepByHand(std::int64_t wallMilliseconds) {
    // The counter is set before the flag, so a thread that sees the flag also sees the new time.
    m_wallNanoseconds = nanoseconds{milliseconds{wallMilliseconds}}.count();
    m_byHand = true;
}

void Clock::advance(double seconds) {
    m_wallNanoseconds += round<nanoseconds>(duration<double>{seconds}).count();
}

}  // namespace engine
