#pragma once

namespace KelUtilities {

/// A number from `low` to `high` inclusive. It is seeded with the time, so it repeats within one second.
int rangedRand(int low, int high);

/// Rolls a value that lies in the range, ends included, back to the range's start.
bool isBetweenTwoNums(int& value, int low, int high);

float getDistance(float dx, float dy);

}  // namespace KelUtilities
