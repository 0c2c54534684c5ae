#pragma once

#include <cstdint>

namespace server {

/// Every id, amount and time of the server: wide enough for sums and products of the client's 32-bit numbers.
using Int = std::int64_t;

/// Chances and shares are counted in ten-thousandths.
constexpr Int kWhole = 10000;

/// A share of a value, rounded down.
constexpr Int shareOf(Int value, Int share) {
    return value * share / kWhole;
}

}  // namespace server
