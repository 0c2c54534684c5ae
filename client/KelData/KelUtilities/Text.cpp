/*
 * Parses and formats the small texts that carry numbers and lists. Number reading rests on
 * leadingNumber, which works in 64 bits so that its callers can decide how to treat values out of
 * range. The list readers come in two kinds: those built on split drop empty pieces, while those
 * built on stringSplitToString keep inner ones so that positions hold. Pairs are then formed from
 * neighbouring pieces.
 */
#include "client/KelData/KelUtilities/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

using namespace engine;

namespace KelUtilities {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kTagCharacters = R"(<>/\%&=#)";
constexpr std::int64_t kMaxUInt = std::numeric_limits<unsigned>::max();

std::string_view skip(std::string_view text, std::string_view characters) {
    // When nothing but these characters is left, the search gives npos, which substr would reject
    // by throwing; the minimum turns that into an empty view.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

/// A magnitude beyond 32 bits comes out as just beyond them.
std::int64_t leadingNumber(std::string_view text) {
    text = skip(text, kWhiteSpace);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // Parsing as unsigned refuses a second sign, so "+-5" gives 0. Text without digits also leaves
    // the 0 in place.
    unsigned digits = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), digits).ec;
    const std::int64_t magnitude = error == std::errc::result_out_of_range ? kMaxUInt + 1 : digits;
    return negative ? -magnitude : magnitude;
}

}  // namespace

int StringToInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(leadingNumber(text), Limits::min(), Limits::max()));
}

unsigned StringToUInt(std::string_view text) {
    const std::int64_t value = leadingNumber(text);
    // Out of range in either direction gives the largest unsigned, while "-1" wraps to 4294967295.
    return static_cast<unsigned>(std::abs(value) > kMaxUInt ? kMaxUInt : value);
}

std::string IntToString(int value) {
    return std::to_string(value);
}

std::string ToString(std::string_view text) {
    text = skip(text, kWhiteSpace);
    return std::string{text.substr(0, text.find_first_of(kWhiteSpace))};
}

std::string converToTimeStr(int seconds) {
    // Hours are not cut at a day: 90000 seconds give "25:00:00".
    return format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string toHtmlColor(Color color) {
    return format("#%02x%02x%02x", color.r, color.g, color.b);
}

std::string trim(std::string_view text) {
    text = skip(text, " ");
    while (text.ends_with(' ')) text.remove_suffix(1);
    return std::string{text};
}

std::string& replace_all_distinct(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text matches everywhere, so the loop would not end.
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string getESCStr(std::string text) {
    return replace_all_distinct(text, R"(\")", R"(")");
}

std::string setESCStr(std::string text) {
    // Must come first: after the next step plain quotes would look escaped too. An escaped quote
    // \" turns into \\" here and into \\\" below.
    replace_all_distinct(text, R"(\")", R"(\\")");
    return replace_all_distinct(text, R"(")", R"(\")");
}

std::string removeTagStr(std::string text) {
    // The characters are ASCII, so bytes of multi-byte UTF-8 characters are not touched, and the
    // length stays the same.
    std::ranges::replace_if(
        text, [](char c) { return kTagCharacters.find(c) != std::string_view::npos; }, ' ');
    return text;
}

void split(std::vector<std::string>& out, std::string_view text, std::string_view delimiters) {
    // The text must not point into `out`, whose strings end here.
    out.clear();
    while (!(text = skip(text, delimiters)).empty()) {
        out.emplace_back(text.substr(0, text.find_first_of(delimiters)));
        text.remove_prefix(out.back().size());
    }
}

std::vector<std::string> stringSplitToString(std::string_view text, char separator) {
    if (text.starts_with(separator)) text.remove_prefix(1);

    std::vector<std::string> pieces;
    while (!text.empty()) {
        pieces.emplace_back(text.substr(0, text.find(separator)));
        // The last piece may have no separator after it, and removing more than is left would be
        // undefined. ",a,,b," gives "a", "" and "b".
        text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
    }
    return pieces;
}

std::vector<int> stringSplitToInt(std::string_view text, char separator) {
    std::vector<int> numbers;
    // An empty inner piece counts as 0: "1,,3" gives 1, 0, 3.
    for (const auto& piece : stringSplitToString(text, separator)) numbers.push_back(StringToInt(piece));
    return numbers;
}

void splitIntPair(std::vector<std::pair<int, int>>& out, std::string_view text, std::string_view delimiters) {
    std::vector<std::pair<int, std::string>> pairs;
    splitPair(pairs, text, delimiters);
    out.clear();
    for (const auto& [first, second] : pairs) out.emplace_back(first, StringToInt(second));
}

void splitPair(std::vector<std::pair<int, std::string>>& out, std::string_view text, std::string_view delimiters) {
    std::vector<std::string> tokens;
    split(tokens, text, delimiters);
    out.clear();
    // Delimiters are interchangeable, so a missing value would shift the later pairs. "1:;2:8"
    // yields three runs and is rejected, while "1:5;2:8" gives (1, "5") and (2, "8").
    if (tokens.size() % 2 != 0) return;
    for (std::size_t i = 0; i < tokens.size(); i += 2) out.emplace_back(StringToInt(tokens[i]), tokens[i + 1]);
}

void vectorStrToMapII(const std::vector<std::string>& list, std::map<int, int>& out) {
    out.clear();
    // Testing i + 1 avoids size() - 1, which would wrap around for an empty list. The entries 1,
    // 10, 1, 20, 3 leave just 1 -> 10.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) out.emplace(StringToInt(list[i]), StringToInt(list[i + 1]));
}

}  // namespace KelUtilities
