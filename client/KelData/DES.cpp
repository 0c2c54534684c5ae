#include "client/KelData/DES.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

using Bits = std::uint64_t;

constexpr const char* kKeyFile = "image.key";
constexpr std::size_t kBlockBytes = sizeof(DES::Block);
constexpr std::size_t kEncipheredBytes = 32;

// The standard's tables. All but the last list bit positions, counted from 1.
// clang-format off
constexpr std::array ip{58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                        62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                        57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
                        61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr std::array e_operate{32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11,
                               12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                               22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};
constexpr std::array p_operate{16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
                                2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
constexpr std::array c0{57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
                        10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36};
constexpr std::array d0{63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
                        14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr std::array di{14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4,
                        26,  8, 16,  7, 27, 20, 13,  2, 41, 52, 31, 37, 47, 55, 30, 40,
                        51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr std::array keyoff{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
// clang-format on

constexpr auto back_ip = [] {
    auto inverse = ip;
    for (int position = 1; position <= std::ssize(ip); ++position) inverse[ip[position - 1] - 1] = position;
    return inverse;
}();

constexpr int kBlockBits = 64;
constexpr int kHalfBits = 32;
constexpr int kKeyHalfBits = 28;
constexpr int kGroupBits = 6;

constexpr Bits lowest(int count, Bits bits) {
    return bits & ((Bits{1} << count) - 1);
}

Bits permute(Bits input, int inputBits, std::span<const int> positions) {
    Bits output = 0;
    for (const int position : positions) output = output << 1 | (input >> (inputBits - position) & 1);
    return output;
}

std::pair<Bits, Bits> InitSwap(Bits block) {
    const Bits permuted = permute(block, kBlockBits, ip);
    return {permuted >> kHalfBits, lowest(kHalfBits, permuted)};
}

Bits InitReSwap(Bits left, Bits right) {
    return permute(right << kHalfBits | left, kBlockBits, back_ip);
}

Bits SubKeyOff(Bits half, int places) {
    return lowest(kKeyHalfBits, half << places | half >> (kKeyHalfBits - places));
}

Bits EOperation(Bits half) {
    return permute(half, kHalfBits, e_operate);
}

Bits Mode2Add(Bits first, Bits second) {
    return first ^ second;
}

/// The four bits that one box gives for the six lowest of `group`.
Bits _DealSBox(std::span<const std::uint8_t> box, Bits group) {  // NOLINT(bugprone-reserved-identifier)
    constexpr std::array kRowThenColumn{1, 6, 2, 3, 4, 5};
    return box[permute(group, kGroupBits, kRowThenColumn)];
}

Bits POperation(Bits half) {
    return permute(half, kHalfBits, p_operate);
}

bool looksEnciphered(std::string_view path, std::string_view content) {
    const bool isNamedAsImage = path.ends_with("jpg") || path.ends_with("png") || path.ends_with("jpeg");
    return isNamedAsImage && !content.starts_with("\xFF\xD8") && !content.starts_with("\x89PNG");
}

}  // namespace

// clang-format off
constexpr DES::SBoxes DES::kStandardSBoxes{{
    {14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
      0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
      4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
     15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13},
    {15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
      3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
      0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
     13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9},
    {10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
     13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
     13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
      1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12},
    { 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
     13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
     10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
      3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14},
    { 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
     14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
      4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
     11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3},
    {12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
     10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
      9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
      4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13},
    { 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
     13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
      1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
      6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12},
    {13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
      1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
      7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
      2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11},
}};
// clang-format on

constexpr DES::SBoxes DES::sbox = [] {
    SBoxes boxes = kStandardSBoxes;
    boxes.front()[4] = 9;
    boxes.back()[10] = 6;
    return boxes;
}();

void DES::Char2Bit(std::string_view bytes, Bits& bits) {
    if (bytes.size() > kBlockBytes) return;
    for (std::size_t i = 0; i < kBlockBytes; ++i) {
        bits = bits << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
    }
}

DES::Block DES::Bit2Char(Bits bits) {
    Block bytes{};
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, bits >>= 8) *byte = static_cast<char>(bits);
    return bytes;
}

void DES::ProduceSubKey() {
    Bits c = permute(m_key, kBlockBits, c0);
    Bits d = permute(m_key, kBlockBits, d0);
    for (std::size_t round = 0; round < keyoff.size(); ++round) {
        c = SubKeyOff(c, keyoff[round]);
        d = SubKeyOff(d, keyoff[round]);
        m_roundKeys[round] = permute(c << kKeyHalfBits | d, 2 * kKeyHalfBits, di);
    }
}

DES::Bits DES::DealSBox(Bits groups) const {
    Bits output = 0;
    int bitsLeft = e_operate.size();
    for (const auto& box : *m_boxes) {
        bitsLeft -= kGroupBits;
        output = output << 4 | _DealSBox(box, groups >> bitsLeft);
    }
    return output;
}

DES::Bits DES::CrypteFunction(Bits half, Bits roundKey) const {
    return POperation(DealSBox(Mode2Add(EOperation(half), roundKey)));
}

DES::Block DES::runRounds(Bits block, const RoundKeys& keys) const {
    auto [left, right] = InitSwap(block);
    for (const Bits key : keys) left = std::exchange(right, Mode2Add(left, CrypteFunction(right, key)));
    return Bit2Char(InitReSwap(left, right));
}

DES::Block DES::Crypte() const {
    return runRounds(m_message, m_roundKeys);
}

DES::Block DES::Decipher() const {
    RoundKeys backwards{};
    std::ranges::reverse_copy(m_roundKeys, backwards.begin());
    return runRounds(m_cryptedMessage, backwards);
}

std::size_t DES::CrypteData(std::span<char> data, bool encipher, std::string_view key) {
    DES cipher;
    cipher.SetKey(key);
    cipher.ProduceSubKey();
    for (std::size_t at = 0; at + kBlockBytes <= std::min(data.size(), kEncipheredBytes); at += kBlockBytes) {
        const std::string_view block{&data[at], kBlockBytes};
        encipher ? cipher.SetMsg(block) : cipher.SetCryptedMsg(block);
        std::ranges::copy(encipher ? cipher.Crypte() : cipher.Decipher(), &data[at]);
    }
    return data.size();
}

std::optional<std::string> DES::getImgFileData(const std::string& path, std::string_view key) {
    auto content = files::read(path);
    if (content && looksEnciphered(path, *content)) CrypteData(*content, /*encipher=*/false, key);
    return content;
}

void DES::installImageReader() {
    auto setting = files::read(files::writableDirectory() + kKeyFile);
    if (!setting) setting = files::readAsset(kKeyFile);

    const std::string key = setting ? setting->substr(0, setting->find_first_of("\r\n")) : "";
    if (setting && key.size() != kBlockBytes) log::error("The key in %s must be eight characters long", kKeyFile);
    Texture::setFileReader([key](const std::string& path) { return getImgFileData(path, key); });
}
