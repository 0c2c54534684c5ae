/*
 * Converts between texts and what they stand for: numbers, lists with commas, UTF-16 escapes and
 * JSON. The parsers answer malformed input with an empty optional or a null value and leave the
 * decision to the caller, whereas escaped() throws, as its text must be UTF-8 by then. toUtf16()
 * is both the check behind isUtf8() and the first step of escaped().
 */
#include "server/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <ranges>
#include <stdexcept>

#include <iconv.h>
#include <json/json.h>

namespace server {
namespace {

/// Empty when the text is not UTF-8.
std::optional<std::u16string> toUtf16(std::string_view utf8) {
    const std::unique_ptr<void, int (*)(iconv_t)> converter{iconv_open("UTF-16LE", "UTF-8"), iconv_close};
    // As many units as bytes are enough: one to three bytes of UTF-8 give one unit, and four give
    // two.
    std::u16string units(utf8.size(), u'\0');
    auto* from = const_cast<char*>(utf8.data());
    auto* to = reinterpret_cast<char*>(units.data());
    std::size_t fromLeft = utf8.size();
    std::size_t toLeft = units.size() * sizeof(char16_t);
    iconv(converter.get(), &from, &fromLeft, &to, &toLeft);
    // iconv stops at a malformed or cut-off sequence and leaves the rest unread.
    if (fromLeft != 0) return std::nullopt;
    units.resize(units.size() - toLeft / sizeof(char16_t));
    return units;
}

}  // namespace

std::optional<Int> parseInt(std::string_view text) {
    Int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12x", " 12" and an empty text fail, as does a number
    // that overflows Int.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::optional<std::vector<Int>> parseList(std::string_view text) {
    std::vector<Int> numbers;
    for (const auto field : std::views::split(text, ',')) {
        // "1,,2," gives 1 and 2, and an empty text gives an empty list.
        if (field.empty()) continue;
        const auto number = parseInt({field.begin(), field.end()});
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::string listText(const std::vector<Int>& numbers) {
    std::string text;
    for (const Int number : numbers) text.append(text.empty() ? "" : ",").append(std::to_string(number));
    return text;
}

std::string numbered(std::string_view stem, Int number, std::string_view suffix) {
    return std::string{stem}.append(std::to_string(number)).append(suffix);
}

bool isUtf8(std::string_view text) {
    return toUtf16(text).has_value();
}

Int characterCount(std::string_view utf8) {
    // Counts the bytes that do not continue a character: "é" is c3 a9 and counts once.
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; });
}

std::string escaped(std::string_view utf8) {
    const auto units = toUtf16(utf8);
    if (!units) throw std::logic_error{"a text to be escaped is not UTF-8"};
    std::string text;
    // A character beyond 16 bits is two units and so becomes two escapes.
    for (const char16_t unit : *units) {
        std::array<char, sizeof "\\u0000"> escape{};
        std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(unit));
        text += escape.data();
    }
    return text;
}

std::string jsonText(const Json::Value& value) {
    static const Json::StreamWriterBuilder kWriter = [] {
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        writer["emitUTF8"] = true;
        return writer;
    }();
    return Json::writeString(kWriter, value);
}

Json::Value parseJson(std::string_view text) {
    static const Json::CharReaderBuilder kReader;
    const std::unique_ptr<Json::CharReader> reader{kReader.newCharReader()};
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nested too deeply, which is no JSON for us either.
    }
    // Drops whatever was parsed before the error; Records finds no field in the null value and
    // keeps the defaults.
    return {};
}

}  // namespace server
