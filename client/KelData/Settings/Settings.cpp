/*
 * Loads the settings into a global object, saves them back, and works out the address that
 * requests start with. That address is the override or the loaded `url`, followed by a suffix that
 * is looked up from the writable directory, whose path tells which package is installed.
 */
#include "client/KelData/Settings/Settings.h"

#include <array>
#include <optional>

#include "client/KelData/KelUtilities/TextFiles.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"

using namespace engine;

std::unique_ptr<ConfigData> g_pConfigData;
std::string g_strUrl;

namespace {

constexpr char kFile[] = "config.json";

struct Channel {
    const char* packageEnding;
    const char* suffix;
};

/// The first row also serves every other package, and the desktop.
constexpr std::array<Channel, 16> kChannels{{
    {"official", "multi"},
    {"uc", "android_uc_multi"},
    {"bamboo", "android_bamboo_multi"},
    {"cedar", "android_cedar_multi"},
    {"crane", "android_crane_multi"},
    {"ginkgo", "android_ginkgo_multi"},
    {"heron", "android_heron_multi"},
    {"jade", "android_jade_multi"},
    {"lotus", "android_lotus_multi"},
    {"maple", "android_maple_multi"},
    {"orchid", "android_orchid_multi"},
    {"peony", "android_peony_multi"},
    {"pine", "android_pine_multi"},
    {"plum", "android_plum_multi"},
    {"reed", "android_reed_multi"},
    {"willow", "android_willow_multi"},
}};

std::optional<std::string> serverUrlOverride;

std::string readSettings() {
    std::string text = KelUtilities::readFileToString(kFile);
    // The text is parsed once just to test it. A saved copy that is damaged, or is valid JSON but
    // no object, such as `[]`, gives way to the packaged file; if that is missing too, the result
    // is empty.
    const auto root = CJsonObjectBase::parse(text);
    return root && root->isObject() ? text : files::readAsset(kFile).value_or("");
}

}  // namespace

ConfigData& KelControls::createConfigData() {
    // A fresh object each time keeps values of an earlier load from surviving where the new text
    // lacks a key.
    g_pConfigData = std::make_unique<ConfigData>();
    g_pConfigData->DeSerialize(readSettings());
    // This has to follow DeSerialize, since loginServerUrl reads the `url` just loaded.
    g_strUrl = loginServerUrl();
    Audio::shared().setEffectSwitch(Sound::isOn);
    return *g_pConfigData;
}

void KelControls::writeConfigData() {
    if (g_pConfigData) KelUtilities::writeFileFromString(kFile, g_pConfigData->Serialize());
}

void KelControls::overrideServerUrl(std::string url) {
    serverUrlOverride = std::move(url);
}

std::string KelControls::loginServerUrl() {
    // An override counts as soon as it is set, even if it is empty. With neither an override nor
    // loaded settings, only the suffix remains.
    return Utilities::combineUrl(serverUrlOverride.value_or(g_pConfigData ? g_pConfigData->url : ""));
}

std::string Utilities::combineUrl(const std::string& url) {
    // No separator is put in between, so a slash before the suffix has to come from `url` itself.
    return url + channelSuffix(files::writableDirectory());
}

std::string Utilities::channelSuffix(std::string_view writableDirectory) {
    for (const Channel& channel : kChannels) {
        const auto directory = std::string{"/data/data/org.mirelle.tarvolin."} + channel.packageEnding + "/files/";
        // The whole path must match, including the final slash; without it even a listed package
        // falls through to the first row.
        if (writableDirectory == directory) return channel.suffix;
    }
    return kChannels.front().suffix;
}
