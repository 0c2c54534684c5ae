/*
 * Converts between UTF-8 bytes and whole characters. Decoding takes one sequence at a time and
 * puts a replacement character for each byte at which no valid one starts, so it copes with any
 * input; encoding picks lengths from the same table that decoding checks against.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The lowest character that needs a sequence of each length, and then the end of Unicode.
constexpr std::array<char32_t, 6> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000, 0x110000};
constexpr int kBitsPerTrailer = 6;
constexpr unsigned kTrailerBits = 0x3F;
constexpr unsigned kTrailerMark = 0x80;

/// Takes the sequence that `text` starts with off it, if that is a valid one.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t marks = std::countl_one(lead);
    const std::size_t length = marks == 0 ? 1 : marks;
    // A single leading 1 marks a trailer, which cannot start a sequence.
    if (marks == 1 || length > 4 || length > text.size()) return std::nullopt;

    // Three marks leave the mask 0x0F, so a lead of 0xE4 contributes 4.
    char32_t character = lead & (0x7F >> marks);
    for (const unsigned char trailer : text.substr(1, length - 1)) {
        if ((trailer & ~kTrailerBits) != kTrailerMark) return std::nullopt;
        character = character << kBitsPerTrailer | (trailer & kTrailerBits);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // The table rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes
    // require.
    if (isSurrogate || character < kFirstOfLength[length] || character >= kFirstOfLength.back()) return std::nullopt;
    text.remove_prefix(length);
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = takeCharacter(text);
        characters += character.value_or(kReplacement);
        // Only one byte is skipped, since the next may start a valid sequence.
        if (!character) text.remove_prefix(1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int trailers = 0;
        while (trailers < 3 && character >= kFirstOfLength[trailers + 2]) ++trailers;
        // For 0x20AC there are two trailers; 0xFF80 >> 2 ends in 0xE0, and the bytes become E2 82
        // AC.
        const unsigned leadMark = trailers == 0 ? 0 : 0xFF80 >> trailers;
        bytes += static_cast<char>(leadMark | character >> (kBitsPerTrailer * trailers));
        while (trailers-- > 0) {
            bytes += static_cast<char>(kTrailerMark | (character >> (kBitsPerTrailer * trailers) & kTrailerBits));
        }
    }
    return bytes;
}

}  // namespace engine
