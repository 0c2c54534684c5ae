/*
 * Converts texts between encodings along three separate paths. Character sets go through iconv,
 * which works in a scratch buffer so that a failure leaves the input alone. Escaped names are
 * split into hex groups, joined into 16-bit units and then written as UTF-8, one code at a time.
 * Form values are percent-encoded byte by byte.
 */
#include "client/KelData/KelUtilities/Encoding.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <iconv.h>

#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Log.h"

using namespace engine;

namespace KelUtilities {
namespace {

constexpr int kMaxGrowth = 4;
constexpr std::size_t kDigitsPerUnit = 4;

/// The first code that no longer fits in one byte, in two bytes, and so on.
constexpr std::array<unsigned long, 6> kUtf8Limits{0x80, 0x800, 0x10000, 0x200000, 0x4000000, 0x80000000};

constexpr wchar_t kHighSurrogates = 0xD800;
constexpr wchar_t kLowSurrogates = 0xDC00;
constexpr wchar_t kSurrogateCount = 0x400;
constexpr wchar_t kFirstPairedCode = 0x10000;

bool isSurrogate(wchar_t unit, wchar_t first) {
    return unit >= first && unit < first + kSurrogateCount;
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

}  // namespace

std::string GBKToUTF(std::string text) {
    return text;
}

int GBKToUTF8(std::string& text, const char* fromCode, const char* toCode) {
    const iconv_t handle = iconv_open(toCode, fromCode);
    // iconv_open reports failure as -1, not null, so this must be ruled out before the unique_ptr
    // takes the handle and closes it on return.
    if (handle == reinterpret_cast<iconv_t>(-1)) return -1;
    const std::unique_ptr<void, int (*)(iconv_t)> converter{handle, iconv_close};

    // Room for four output bytes per input byte; a conversion that needs more fails as a whole.
    std::string converted(kMaxGrowth * text.size(), '\0');
    char* in = text.data();
    char* out = converted.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = converted.size();
    if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return -1;

    // iconv has advanced `out` past the last byte written, which marks the true length.
    text.assign(converted.data(), out);
    return 0;
}

std::string GBKToUTFAndroid(std::string text) {
    // The result can be ignored, because a failed conversion leaves the text as it was.
    GBKToUTF8(text, "gbk", "utf-8");
    return text;
}

std::string uRLEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // The cast keeps a byte above 0x7F from being sign-extended where char is signed: 0xE4
            // must give "%E4", not "%FFFFFFE4".
            encoded += c == ' ' ? "+" : format("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string netStrToUTF8(std::string_view text) {
    return UnicodeToUTF8(netStrToWstr(text));
}

std::wstring netStrToWstr(std::string_view text) {
    std::vector<std::string> groups;
    split(groups, text, "\\u");

    std::wstring units;
    for (const auto& group : groups) {
        // One group of another length rejects the whole name, including the units already read.
        if (group.size() != kDigitsPerUnit) return {};
        wchar_t unit = 0;
        for (const char digit : group) unit = unit * 16 + hexChartoInt(digit);
        units += unit;
    }
    return units.substr(0, units.find(L'\0'));
}

std::string UnicodeToUTF8(std::wstring_view text) {
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        wchar_t code = text[i];
        if (isSurrogate(code, kHighSurrogates) && i + 1 < text.size() && isSurrogate(text[i + 1], kLowSurrogates)) {
            // Each half carries ten bits, and `++i` consumes the low one. 0xD83D and 0xDE00 give
            // 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
            code = kFirstPairedCode + (code - kHighSurrogates) * kSurrogateCount + (text[++i] - kLowSurrogates);
        }
        if (code == 0) continue;
        std::array<unsigned char, kUtf8Limits.size()> bytes{};
        utf8.append(bytes.begin(), bytes.begin() + enc_unicode_to_utf8_one(code, bytes.data(), bytes.size()));
    }
    return utf8;
}

int enc_unicode_to_utf8_one(unsigned long code, unsigned char* out, int outSize) {
    // The index of the first limit above the code, plus one, is the byte count: 0x7F takes one
    // byte, 0x80 two and 0x4E2D three.
    const auto limit = std::ranges::upper_bound(kUtf8Limits, code);
    const int count = static_cast<int>(limit - kUtf8Limits.begin()) + 1;
    if (limit == kUtf8Limits.end() || count > outSize) return 0;

    // Fills from the last byte back, six bits at a time. 0x4E2D leaves 0xAD, then 0xB8, and 4
    // remains for the first byte.
    for (int i = count - 1; i > 0; --i, code >>= 6) out[i] = 0x80 | (code & 0x3F);
    // The low byte of the shifted value has `count` leading ones: three give 0xE0, and with the
    // remaining 4 that makes 0xE4. A single byte must keep its top bit clear, hence the exception.
    const unsigned lengthPrefix = count == 1 ? 0 : 0xFF00 >> count;
    out[0] = static_cast<unsigned char>(lengthPrefix | code);
    return count;
}

int hexChartoInt(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace KelUtilities
