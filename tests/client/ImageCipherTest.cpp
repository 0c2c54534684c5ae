/*
 * Checks the DES cipher that pictures are stored with, from single blocks up to a sprite on the
 * screen. The cipher itself is tried with the standard boxes against published vectors, and the
 * boxes for the images are then compared with the standard ones. The file tests show which files
 * and how many of their bytes are deciphered, and that the image reader needs the key file.
 */
#include <gmock/gmock.h>

#include "client/KelData/DES.h"
#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace std::literals;

namespace {

constexpr std::string_view kKey = "test-key";

// Handles one block, so `plain` must be eight bytes long. The subkeys come from the key and have
// to be produced before Crypte() uses them.
std::string encipher(const DES::SBoxes& boxes, std::string_view key, std::string_view plain) {
    DES cipher{boxes};
    cipher.SetKey(key);
    cipher.ProduceSubKey();
    cipher.SetMsg(plain);
    const DES::Block block = cipher.Crypte();
    return {block.begin(), block.end()};
}

TEST(ImageCipher, WithTheStandardBoxesItGivesTheVectorsOfFips81) {
    constexpr auto key = "\x01\x23\x45\x67\x89\xAB\xCD\xEF"sv;

    // The blocks are enciphered independently of each other, so they can be checked in any order.
    // The expected bytes contain no zero, at which a comparison with a plain literal would stop.
    EXPECT_EQ(encipher(DES::kStandardSBoxes, key, "Now is t"), "\x3F\xA4\x0E\x8A\x98\x4D\x48\x15");
    EXPECT_EQ(encipher(DES::kStandardSBoxes, key, "he time "), "\x6A\x27\x17\x87\xAB\x88\x83\xF9");
    EXPECT_EQ(encipher(DES::kStandardSBoxes, key, "for all "), "\x89\x3D\x51\xEC\x4B\x56\x3B\x53");
}

TEST(ImageCipher, TheImagesBoxesDifferFromTheStandardInTwoEntries) {
    std::vector<std::pair<int, int>> changed;
    for (int box = 0; box < 8; ++box) {
        for (int entry = 0; entry < 64; ++entry) {
            if (DES::sbox[box][entry] != DES::kStandardSBoxes[box][entry]) changed.emplace_back(box, entry);
        }
    }
    EXPECT_THAT(changed, testing::ElementsAre(std::pair{0, 4}, std::pair{7, 10}));
}

TEST(ImageCipher, OnlyTheLeadingWholeBlocksOfFilesNamedAsImagesAreDeciphered) {
    const TemporaryDirectory folder;
    const std::string text = "forty bytes that are no picture at all..";
    // Of 40 bytes the first 32 are deciphered, of 20 the first 16, and of seven none. Other
    // endings, capitals included, leave the file alone, and so does a PNG or JPEG signature at its
    // start, whichever ending it has.
    const struct {
        std::string name;
        std::string content;
        std::size_t deciphered;
    } cases[]{
        {"a.jpg", text, 32}, {"a.jpeg", text, 32}, {"a.png", text.substr(0, 20), 16}, {"a.png", "seven..", 0},
        {"a.JPG", text, 0},  {"a.webp", text, 0},  {"a.jpg", "\x89PNG" + text, 0},    {"a.png", "\xFF\xD8" + text, 0},
    };
    for (const auto& [name, content, deciphered] : cases) {
        SCOPED_TRACE(name + ": " + content);
        ASSERT_TRUE(files::write(folder.path() + name, content));
        std::string read = DES::getImgFileData(folder.path() + name, kKey).value();

        EXPECT_EQ(read.substr(deciphered), content.substr(deciphered));
        // The content was never enciphered, so reading it scrambles the leading bytes. Enciphering
        // just those again must restore it, which proves both the range and the key.
        DES::CrypteData({read.data(), deciphered}, /*encipher=*/true, kKey);
        EXPECT_EQ(read, content);
    }
    EXPECT_FALSE(DES::getImgFileData(folder.path() + "missing.png", kKey));
}

TEST(ImageCipher, AnEncipheredPictureLoadsOnceItsKeyIsSet) {
    Stage stage;
    stage.addPicture("secret.png", {8, 8, {0, 200, 0, 255}});
    std::string file = files::readAsset("secret.png").value();
    DES::CrypteData(file, /*encipher=*/true, kKey);
    stage.addAsset("secret.png", file);

    DES::installImageReader();
    // No key has been written yet, so the picture cannot be read. The failure must not be
    // remembered, as the same name has to load further down.
    EXPECT_FALSE(Texture::load("secret.png"));
    EXPECT_THAT(stage.takeErrors(), testing::SizeIs(1));

    // The line break after the key must not become part of it. The reader is installed again once
    // the file exists.
    ASSERT_TRUE(files::write(files::writableDirectory() + "image.key", std::string{kKey} + "\n"));
    DES::installImageReader();
    stage.scene().add<Sprite>("secret.png").setPosition({50, 50});
    EXPECT_EQ(stage.colorAt({50, 50}), (Color{0, 200, 0}));
}

}  // namespace
