#pragma once

#include <string>

#include "server/core/Int.h"

// Times are seconds since the epoch. The game's days run from midnight to midnight, China Standard Time.
namespace server {

constexpr Int kMinute = 60;
constexpr Int kHour = 60 * kMinute;
constexpr Int kDay = 24 * kHour;
constexpr Int kZoneOffset = 8 * kHour;

constexpr Int dayOf(Int time) {
    return (time + kZoneOffset) / kDay;
}
constexpr Int secondsToMidnight(Int time) {
    return kDay - (time + kZoneOffset) % kDay;
}

/// The time as players read it, by a pattern of `strftime`.
std::string formatTime(Int time, const char* pattern = "%Y-%m-%d %H:%M");

}  // namespace server
