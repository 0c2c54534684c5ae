/*
 * Formats a time by adding the zone offset and reading the sum as UTC, so the machine's own time
 * zone has no effect.
 */
#include "server/core/Calendar.h"

#include <array>
#include <ctime>

namespace server {

std::string formatTime(Int time, const char* pattern) {
    const std::time_t local = time + kZoneOffset;
    std::tm fields{};
    gmtime_r(&local, &fields);
    std::array<char, 64> text{};
    // A text of more than 63 characters comes back empty, since `strftime` then returns 0.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace server
