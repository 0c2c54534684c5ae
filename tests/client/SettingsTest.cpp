/*
 * Loads the configuration, changes it, saves it and loads it again to see what survives.
 * createConfigData fills the global g_pConfigData and returns the same object, so the tests change
 * it through either name. writeConfigData stores the present state in the writable directory, and
 * the next createConfigData prefers that copy to the packaged one. A reload is therefore the proof
 * of what reached the disk.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Files.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace KelControls;
using namespace std::string_literals;

namespace {

std::string savedPath() {
    return files::writableDirectory() + "config.json";
}

TEST(Settings, ThePackagedFileHoldsEveryKeyAndNamesOnlyAssetsThatExist) {
    Stage stage;
    const ConfigData& config = createConfigData();

    EXPECT_EQ(g_strUrl, config.url + "multi");
    EXPECT_EQ(config.battle.roles.size(), 10u);
    EXPECT_EQ(config.battle.readyAnimations.size(), 8u);
    EXPECT_GE(config.mainMaps.mapAnimations.size(), 10u);
    EXPECT_GE(config.songs.attacks.size(), 3u);

    const Json::Value packaged = *CJsonObjectBase::parse(*files::readAsset("config.json"));
    const Json::Value rewritten = *CJsonObjectBase::parse(config.Serialize());
    for (const char* section : {"battle", "mainMaps", "songs", "versionCondition", "vipConfig", "frameSize"}) {
        EXPECT_EQ(rewritten[section], packaged[section]) << section;
    }
    // Entries that are not strings, such as lists, pass before asString could throw on them.
    for (const Json::Value& song : packaged["songs"]) {
        EXPECT_TRUE(!song.isString() || files::assetExists(song.asString())) << song.toStyledString();
    }
}

TEST(Settings, ASaveKeepsEveryValueAndTheBytesOfGbkTips) {
    Stage stage;
    std::string tip = "点击這裡領取";
    // Turns the UTF-8 literal into GBK, whose bytes are not valid UTF-8 and would be lost if a
    // save took them for it.
    ASSERT_EQ(KelUtilities::GBKToUTF8(tip, "utf-8", "gbk"), 0);
    createConfigData().guide.areas.emplace_back().tipsContent = tip;
    g_pConfigData->songs.songSwitch = 0;
    const std::string before = g_pConfigData->Serialize();

    writeConfigData();
    // Changed after the save, so the comparison below fails unless the reload really reads the
    // file.
    g_pConfigData->mapId = 7;
    createConfigData();

    EXPECT_EQ(g_pConfigData->Serialize(), before);
    EXPECT_EQ(g_pConfigData->guide.areas.back().tipsContent, tip);
}

TEST(Settings, ADamagedSavedCopyGivesWayToThePackagedOne) {
    Stage stage;
    const std::string packaged = createConfigData().Serialize();

    // Empty text and the half file do not parse, while null and [1] are valid JSON but not
    // objects.
    for (const std::string& damaged : {""s, "null"s, "[1]"s, packaged.substr(0, packaged.size() / 2)}) {
        ASSERT_TRUE(files::write(savedPath(), damaged));
        EXPECT_EQ(createConfigData().Serialize(), packaged) << damaged;
    }
}

TEST(Settings, AFailedWriteLeavesTheSavedCopyWhole) {
    Stage stage;
    createConfigData().mapId = 3;
    writeConfigData();

    // The temporary file of the next save lies on a full disk.
    std::filesystem::create_symlink("/dev/full", savedPath() + ".new");
    g_pConfigData->mapId = 4;
    writeConfigData();

    EXPECT_TRUE(stage.hasLogged("write file error."));
    EXPECT_EQ(g_pConfigData->mapId, 4);
    EXPECT_EQ(createConfigData().mapId, 3);
}

TEST(Settings, AnOverriddenUrlIsUsedButNeverSaved) {
    Stage stage;
    overrideServerUrl("http://127.0.0.1:41234/");
    createConfigData();
    writeConfigData();

    EXPECT_EQ(g_strUrl, "http://127.0.0.1:41234/multi");
    // The port alone is searched for, since JSON may escape the slashes of an address.
    EXPECT_THAT(*files::read(savedPath()), testing::Not(testing::HasSubstr("41234")));
}

TEST(Settings, OnlyAChannelsOwnDirectoryGivesItsSuffix) {
    EXPECT_EQ(Utilities::channelSuffix("/data/data/org.mirelle.tarvolin.uc/files/"), "android_uc_multi");
    // uc2 merely begins like uc, so a comparison of the start alone would give it the wrong
    // suffix.
    EXPECT_EQ(Utilities::channelSuffix("/data/data/org.mirelle.tarvolin.uc2/files/"), "multi");
}

}  // namespace
