/*
 * Small helpers for random numbers, ranges and distances.
 */
#include "client/KelData/KelUtilities/Numbers.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"

namespace KelUtilities {

int rangedRand(int low, int high) {
    if (high < low) return low;
    srand48(engine::Clock::shared().wallMilliseconds() / 1000);
    // The width is computed as long, since high - low + 1 may not fit an int. For 1 to 6 the
    // remainder is 0 to 5.
    return static_cast<int>(low + lrand48() % (long{high} - low + 1));
}

bool isBetweenTwoNums(int& value, int low, int high) {
    if (value < low || value > high) return false;
    value = low;
    return true;
}

float getDistance(float dx, float dy) {
    return std::hypot(dx, dy);
}

}  // namespace KelUtilities
