#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <json/forwards.h>

#include "server/core/Int.h"

namespace server {

/// Empty unless the whole text is one decimal number.
std::optional<Int> parseInt(std::string_view text);
/// The numbers of "1,2,3"; empty when a field is no number.
std::optional<std::vector<Int>> parseList(std::string_view text);
/// "1,2,3"
std::string listText(const std::vector<Int>& numbers);
/// The name of one of a run of columns: `numbered("site_", 3)` is "site_3".
std::string numbered(std::string_view stem, Int number, std::string_view suffix = {});

bool isUtf8(std::string_view text);
Int characterCount(std::string_view utf8);
/// Every character as "\uXXXX", ASCII too: the only form in which the client reads names and messages.
std::string escaped(std::string_view utf8);

/// On one line.
std::string jsonText(const Json::Value& value);
/// Null when the text is no JSON.
Json::Value parseJson(std::string_view text);

}  // namespace server
