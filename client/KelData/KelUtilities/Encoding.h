#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8 and the other forms in which texts are stored or sent.
namespace KelUtilities {

/// The text itself, since the program's literals are UTF-8 already.
std::string GBKToUTF(std::string text);
/// Converts between any two character sets: 0 on success, -1 with the text unchanged.
int GBKToUTF8(std::string& text, const char* fromCode, const char* toCode);
/// GBK as UTF-8; a text that is not GBK comes back as it is.
std::string GBKToUTFAndroid(std::string text);

/// Encodes a value for a form or a query string.
std::string uRLEncode(std::string_view text);

/// Decodes a name as the server sends it, with every character escaped ("\u4e2d"). Plain text gives the empty text.
std::string netStrToUTF8(std::string_view text);
/// The 16-bit units of such a name, up to the first zero.
std::wstring netStrToWstr(std::string_view text);
/// A valid surrogate pair becomes one character.
std::string UnicodeToUTF8(std::wstring_view text);
/// Writes the UTF-8 bytes of one code, at most six, and gives their count: 0 when there is no such code or no room.
int enc_unicode_to_utf8_one(unsigned long code, unsigned char* out, int outSize);
/// 0 for a character that is not a hex digit.
int hexChartoInt(char c);

}  // namespace KelUtilities
