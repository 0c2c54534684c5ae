#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The cipher of the app's image files, whose first 32 bytes may be enciphered: DES (FIPS 46-3) block by block, but
/// with two S-box entries of its own, so no stock implementation can read them. An object is a value for one key.
class DES {
public:
    using Block = std::array<char, 8>;
    /// Eight boxes, each of four rows of sixteen.
    using SBoxes = std::array<std::array<std::uint8_t, 64>, 8>;

    static const SBoxes kStandardSBoxes;
    /// Those of the image files.
    static const SBoxes sbox;

    /// Makes the engine read every image through `getImgFileData`. The key is the first line of "image.key" in the
    /// writable directory, else among the assets; without one only plain images load.
    static void installImageReader();
    /// The file's bytes, deciphered if it is named like a PNG or JPEG file but starts like neither.
    static std::optional<std::string> getImgFileData(const std::string& path, std::string_view key);
    /// Works in place on the whole blocks among the first 32 bytes, and gives the length of `data`.
    static std::size_t CrypteData(std::span<char> data, bool encipher, std::string_view key);

    /// The boxes must outlive the object.
    explicit DES(const SBoxes& boxes = sbox) : m_boxes{&boxes} {}

    // Each pads a short input with zeros and ignores one of more than eight bytes.

    void SetMsg(std::string_view plain) { Char2Bit(plain, m_message); }
    void SetCryptedMsg(std::string_view enciphered) { Char2Bit(enciphered, m_cryptedMessage); }
    void SetKey(std::string_view key) { Char2Bit(key, m_key); }

    /// Needed after `SetKey`.
    void ProduceSubKey();
    /// Of the block given to `SetMsg`.
    Block Crypte() const;
    /// Of the block given to `SetCryptedMsg`.
    Block Decipher() const;

private:
    /// A string of bits in the low end of a number, its first bit the most significant.
    using Bits = std::uint64_t;
    using RoundKeys = std::array<Bits, 16>;

    static void Char2Bit(std::string_view bytes, Bits& bits);
    static Block Bit2Char(Bits bits);
    Block runRounds(Bits block, const RoundKeys& keys) const;
    Bits CrypteFunction(Bits half, Bits roundKey) const;
    Bits DealSBox(Bits groups) const;

    const SBoxes* m_boxes;
    Bits m_message = 0;
    Bits m_cryptedMessage = 0;
    Bits m_key = 0;
    RoundKeys m_roundKeys{};
};
