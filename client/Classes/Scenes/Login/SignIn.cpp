/*
 * Holds the server choice and the shared steps of signing in: which url requests go to, what is
 * saved in the settings, and how role replies reach the local player and the role table.
 * LoginScene and CreateRoleScene call these functions between their requests. The settings have to
 * be loaded beforehand, as several functions use g_pConfigData directly.
 */
#include "client/Classes/Scenes/Login/SignIn.h"

#include "client/Classes/AppDelegate.h"
#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/Common/Database/TableReaders.h"
#include "client/Classes/DataStructs/ServListData.h"
#include "client/Classes/Scenes/BaseScene/GuideStep.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/Network/ResponseData.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Files.h"

using namespace engine;

std::vector<std::pair<int, int>> g_myServList;
int g_selectedServId = 0;

int currentServId() {
    return getDefaultServId(g_myServList, g_selectedServId);
}

std::string servName(int serverId) {
    return GetMsservlistuUserDataStr(serverId, MsServListColumn::ServName);
}

void checkLocalUserName(const std::string& account) {
    // The stored account is written only when it differs, but the guide is reset on each call,
    // even for the same account.
    if (files::userDefault("account") != account) files::setUserDefault("account", account);
    g_pConfigData->guide.guideStep = GuideStep::First;
    g_pConfigData->guide.newbie = 0;
    KelControls::writeConfigData();
}

bool refreshUrl(int serverId) {
    // g_strUrl is overwritten even when the lookup finds nothing, so after a false result call
    // resetUrl before sending again.
    g_strUrl = GetMsservlistuUserDataStr(serverId, MsServListColumn::NetAddress);
    if (g_strUrl.empty()) KEL_LOG("game server url is empty!");
    return !g_strUrl.empty();
}

void resetUrl() {
    g_strUrl = KelControls::loginServerUrl();
}

std::string getVersion() {
    const settings::VersionCondition& version = g_pConfigData->versionCondition;
    // Major 1, minor 2 and serial 3 give "1.2.3".
    return format("%d.%d.%d", version.major, version.minor, version.serial);
}

void resetLastStages() {
    g_pConfigData->mapId = ConfigData::kNoMap;
    g_pConfigData->eliteMapId = ConfigData::kNoMap;
    KelControls::writeConfigData();
}

void storeRoleList(const std::string& replyText) {
    GetRoleListData roles;
    roles.DeSerialize(replyText);
    LocalPlayer* player = AppDelegate::instance()->player();
    player->setGetRoleListData(roles);
    // The reply's first parameter becomes the player's role id, so this has to run before code
    // that looks up rows by role.
    player->setRoleID(roles.param1);
}

bool storeRoleInfo(const std::string& replyText) {
    KEL_LOG("GETROLEINFO  %s", replyText.c_str());
    ResponseData reply;
    // A text that cannot be parsed leaves the role table untouched, and the callers then do not
    // enter the hub.
    if (!reply.DeSerialize(replyText)) return false;

    KEL_LOG("GETROLEINFO  value %s", reply.getParamData(1).c_str());
    putJsonRecToDataset(reply.getParamData(1), role_uInstance());
    return true;
}
