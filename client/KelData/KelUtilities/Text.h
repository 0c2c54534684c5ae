#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

/// Numbers as text, and lists as text. All texts are UTF-8.
namespace KelUtilities {

/// Reads the leading decimal number: 0 without one, and the nearest `int` for one out of range.
int StringToInt(std::string_view text);
/// As `StringToInt`, except that a negative number wraps around.
unsigned StringToUInt(std::string_view text);
std::string IntToString(int value);

std::string ToString(std::integral auto value) {
    return std::to_string(value);
}
/// Only the first word.
std::string ToString(std::string_view text);

/// "hh:mm:ss", as countdowns show it.
std::string converToTimeStr(int seconds);
/// "#rrggbb", for rich text.
std::string toHtmlColor(engine::Color color);

/// Drops the spaces at both ends, but no other white space.
std::string trim(std::string_view text);
/// Inserted text is not searched again.
std::string& replace_all_distinct(std::string& text, std::string_view from, std::string_view to);
/// Takes the backslash off every escaped double quote.
std::string getESCStr(std::string text);
/// Escapes the double quotes, and the backslash of those that are escaped already.
std::string setESCStr(std::string text);
/// Blanks the characters that mean something in markup or in a URL.
std::string removeTagStr(std::string text);

/// The runs of characters between any of the delimiters; never an empty one.
void split(std::vector<std::string>& out, std::string_view text, std::string_view delimiters);
/// The pieces between separators. An inner empty piece stays; a separator at either end makes none.
std::vector<std::string> stringSplitToString(std::string_view text, char separator);
std::vector<int> stringSplitToInt(std::string_view text, char separator);
/// The runs of `split`, two by two. An odd count gives no pairs at all.
void splitIntPair(std::vector<std::pair<int, int>>& out, std::string_view text, std::string_view delimiters);
void splitPair(std::vector<std::pair<int, std::string>>& out, std::string_view text, std::string_view delimiters);
/// The entries two by two, as key and value. The first of equal keys wins, and an odd last entry is ignored.
void vectorStrToMapII(const std::vector<std::string>& list, std::map<int, int>& out);

}  // namespace KelUtilities
