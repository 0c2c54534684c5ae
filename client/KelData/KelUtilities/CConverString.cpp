/*
 * Formats stored integers by dividing them down to the unit shown and cutting off the rest, and
 * fills counters into text patterns.
 */
#include "client/KelData/KelUtilities/CConverString.h"

#include <cstdlib>

#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kUnitsPerPercent = 100;
constexpr int kUnitsPerTenth = 1000;

}  // namespace

std::string CConverString::rateConverPerCent(int value) {
    return KelUtilities::IntToString(value / kUnitsPerPercent);
}

std::string CConverString::rateConverPerCentAffixPercent(int value) {
    return rateConverPerCent(value) + "%";
}

std::string CConverString::mulitConverFloatString(int value) {
    const int tenths = value / kUnitsPerTenth;
    // The sign is written apart because the integer part may be zero: -5000 gives -5 tenths, and
    // -5 / 10 alone would lose the minus of "-0.5".
    return format("%s%d.%d", tenths < 0 ? "-" : "", std::abs(tenths) / 10, std::abs(tenths) % 10);
}

void CConverString::string_replace(std::string& text, std::string_view from, std::string_view to) {
    KelUtilities::replace_all_distinct(text, from, to);
}

std::string CConverString::timeSConverString(std::string pattern, int done, int total) {
    // "Wave %t" with 2 and 5 becomes "Wave (2/5)".
    string_replace(pattern, "%t", format("(%d/%d)", done, total));
    return pattern;
}
