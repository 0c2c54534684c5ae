#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "client/KelData/Settings/ConfigData.h"

/// Null until the first load, and replaced by each one: keep no pointer into it.
extern std::unique_ptr<ConfigData> g_pConfigData;
/// What every request's URL starts with: the login server's after a load, a game server's once one is chosen.
extern std::string g_strUrl;

namespace KelControls {

/// Loads the saved settings, or the packaged ones while there are none that can be read, and resets `g_strUrl`. From
/// then on the buttons' clicks obey the sound switch.
ConfigData& createConfigData();
/// Saves the settings, if any are loaded. A failure is logged and leaves the saved copy as it was.
void writeConfigData();

/// Stands in for the settings' `url` until the process ends, and is never saved. Call it before the first load.
void overrideServerUrl(std::string url);
/// The loaded `url`, or what overrides it, with the channel's suffix.
std::string loginServerUrl();

}  // namespace KelControls

namespace Utilities {

/// The URL with the suffix of the channel that this copy of the game was installed from.
std::string combineUrl(const std::string& url);
/// The suffix of the channel whose package has that writable directory.
std::string channelSuffix(std::string_view writableDirectory);

}  // namespace Utilities
