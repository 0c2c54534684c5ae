/*
 * Tests how files, textures and audio behave when a name, a file or a device is bad. File tests
 * probe the limits of asset names and the survival of stored settings, texture tests compare
 * cached objects and sizes, and the audio test repeats one sequence with and without a device.
 * Expected faults are read back through the stage's error list, which shows both that they were
 * logged and that nothing else was.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Files, ANameCannotLeadOutOfTheAssets) {
    // Proves that the file exists, so the refusals below are due to the names. The s suffix keeps
    // the text after the embedded null; a plain literal would be cut to "default.ttf", a valid
    // name.
    ASSERT_TRUE(files::assetExists("default.ttf"));
    for (const std::string& name :
         {files::assetDirectory() + "default.ttf", "../assets/default.ttf"s, "default.ttf\0.png"s, "."s, ""s}) {
        EXPECT_FALSE(files::readAsset(name)) << name;
    }
}

TEST(Files, UserDefaultsOutliveADamagedFileAndAFailedWrite) {
    Stage stage;
    const std::string path = files::writableDirectory() + "user-defaults.json";
    ASSERT_TRUE(files::write(path, "[broken"));
    EXPECT_EQ(files::userDefault("account", "nobody"), "nobody");
    EXPECT_TRUE(files::setUserDefault("account", "侠客"));

    // A directory occupying the ".new" name makes the save fail, and the value stored before must
    // still be the one reported.
    std::filesystem::create_directory(path + ".new");
    EXPECT_FALSE(files::setUserDefault("account", "other"));
    EXPECT_EQ(files::userDefault("account"), "侠客");
}

TEST(Texture, APurgeKeepsWhatIsHeldAndFaultsAreLogged) {
    Stage stage;
    stage.addPicture("held.png", {300, 2});
    stage.addPicture("unused.png", {1, 1});
    stage.addAsset("cut.jpg", "\xFF\xD8\xFF\xE0\xFF\xFF and no more");
    const Ref<Texture> held = Texture::load("held.png");
    // The temporary reference ends with this statement, leaving the cache as the sole holder; the
    // Lifetime merely observes.
    const Lifetime unused = Texture::load("unused.png")->lifetime();
    Texture::purgeCache();

    EXPECT_EQ(held->size(), Size(300, 2));
    EXPECT_EQ(Texture::load("held.png"), held);
    EXPECT_TRUE(unused.expired());

    // An empty name yields no texture and no error, so the list below has two entries for three
    // failures.
    for (const char* name : {"", "absent.png", "cut.jpg"}) EXPECT_FALSE(Texture::load(name));
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("absent.png"), HasSubstr("cut.jpg")));
}

TEST(Texture, EveryPackagedJpegHasTheSizeThatItsHeaderGave) {
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator{files::assetDirectory()}) {
        if (file.path().extension() != ".jpg") continue;
        // Decoding the whole file gives the true size to compare with the one that the texture
        // reports.
        const Image image = Image::decode(files::read(file.path()).value()).value();
        EXPECT_EQ(Texture::load(file.path().filename().string())->size(), Size(image.width, image.height)) << file;
        ++checked;
    }
    // Without this, a directory with no ".jpg" files would pass unnoticed.
    EXPECT_GT(checked, 0);
}

TEST(Audio, MusicKeepsItsStateWithAndWithoutADevice) {
    using enum Audio::MusicState;
    const std::string sound = "aaa-click2.mp3";
    for (const char* driver : {"dummy", "absent"}) {
        SCOPED_TRACE(driver);
        // Set before the stage and the device are created, because SDL picks its audio driver from
        // the environment when it opens audio.
        setenv("SDL_AUDIODRIVER", driver, /*overwrite=*/1);
        Stage stage;
        Audio& audio = Audio::shared();
        EXPECT_EQ(audio.openDevice(), driver == "dummy"sv);

        audio.playMusic(sound);
        audio.pauseMusic();
        EXPECT_EQ(audio.musicState(), Paused);
        audio.resumeMusic();
        EXPECT_EQ(audio.musicState(), Playing);
        audio.stopMusic();
        // Once stopped, neither pausing nor resuming may bring the music back.
        audio.pauseMusic();
        audio.resumeMusic();
        EXPECT_EQ(audio.musicState(), Stopped);

        // The empty name is skipped silently and the missing file is logged, while both plays of
        // the real sound are noted even without a device.
        for (const std::string& name : {sound, ""s, "absent.mp3"s, sound}) audio.playEffect(name);
        EXPECT_THAT(stage.effects(), ElementsAre(sound, sound));
        EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("absent.mp3")));
    }
}

}  // namespace
