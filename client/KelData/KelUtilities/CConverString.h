#pragma once

#include <string>
#include <string_view>

/// Display texts for rates and multipliers, which are stored in ten-thousandths, and for counters.
class CConverString {
public:
    /// Whole percents: 1599 gives "15".
    static std::string rateConverPerCent(int value);
    static std::string rateConverPerCentAffixPercent(int value);
    /// One decimal, not rounded: 12945 gives "1.2".
    static std::string mulitConverFloatString(int value);

    static void string_replace(std::string& text, std::string_view from, std::string_view to);
    /// Puts "(done/total)" in place of every "%t".
    static std::string timeSConverString(std::string pattern, int done, int total);
};
