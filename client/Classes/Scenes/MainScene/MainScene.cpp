/*
 * Runs the hub's life cycle and its requests. Construction sends the first step of the download,
 * whose bag phase is followed by the records phase; afterGetTaskList() then opens the town.
 * Requests made through ask() or by a download reader leave a purpose in m_awaited, and
 * onProcessNetworkData() takes one off per reply, so the two must stay in step. Accepted replies
 * go through dispatch() to a handler chosen by method code, while a failed download step is
 * remembered and sent again by the next onEnter().
 */
#include "client/Classes/Scenes/MainScene/MainScene.h"

#include <algorithm>

#include "client/Classes/AppDelegate.h"
#include "client/Classes/Channel/UCSdk.h"
#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/MapData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Login/SignIn.h"
#include "client/Classes/Scenes/MainScene/MainTask.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

constexpr float kChatPollSeconds = 1;

// A reply with one of these codes goes to onDownloadReply(), and a download step answered with a
// code outside the list counts as failed. A method that a reader newly requests must therefore be
// added here.
constexpr CgiRequestMothed kDownloadMethods[] = {
    GetBackPack,        GetRoleInfo,   GetPartnerList, GetPartners,      GetPartnerSkills, GetAnimalList,
    GetAnimals,         GetMaidInfo,   GetEquipInfo,   GetMTaskList,     Get7DayGiftInfo,  GetRoleVipInfo,
    GetRoleDressEqeuip, GetRoleSkills, GetServData,    GetMeridiansInfo,
};

bool isDownload(CgiRequestMothed method) {
    return std::ranges::count(kDownloadMethods, method) > 0;
}

void preloadEffects() {
    // With sound off at construction nothing is loaded ahead.
    if (!Sound::isOn()) return;
    const settings::Songs& songs = g_pConfigData->songs;
    for (const std::string& file : {songs.success, songs.failure, songs.levelup, songs.task, songs.openBox,
                                    songs.promotion, songs.recruit, songs.sell, songs.yueli}) {
        Audio::shared().preloadEffect(file);
    }
}

// Called at the end of afterGetTaskList(), when the download has brought in the role's records.
void reportRoleToChannel() {
    UcLoginGameRole role;
    role.roleId = AppDelegate::instance()->player()->getRoleID();
    role.roleName = getRoleName();
    role.roleLevel = std::to_string(getRoleLevel());
    role.zoneId = currentServId();
    role.zoneName = servName(role.zoneId);

    const std::string json = role.Serialize();
    KEL_LOG("loginGameRole : %s", json.c_str());
    UCSdk::sdk().submitExtendData("loginGameRole", json);
}

}  // namespace

MainScene::MainScene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {
    // Virtual calls made during construction stop at this class, so an override in a subclass
    // would not run here.
    MainScene::childCreator();
    observeNotifications();
    Sound::loopMusic(g_pConfigData->songs.background);
}

void MainScene::childCreator() {
    bindMenus();
    initRolePanel();
    preloadEffects();
    resumeDownload();
    createChatTicker();
    createChatPanel();
}

void MainScene::observeNotifications() {
    // A notification finds its handler by the string, not by the method's name, so renaming a
    // method must leave the string as its senders know it.
    const std::pair<const char*, KelNotificationQueue::Observer> observers[] = {
        {"MainScene::onNewbieTipsPopup", {this, &MainScene::onNewbieTipsPopup}},
        {"MainScene::onUpdateNpcStatus", {this, &MainScene::onUpdateNpcStatus}},
        {"MainScene::onUpdateMapAndNpcUI", {this, &MainScene::onUpdateMapAndNpcUI}},
        {"BaseScene::onPlayParticleAndAction", {this, &MainScene::onPlayParticleAndAction}},
        {"MainScene::onPopupNpcAndTaskDialog", {this, &MainScene::onPopupNpcAndTaskDialog}},
        {"MainScene::onDelaySetWaiting", {this, &MainScene::onDelaySetWaiting}},
        {"MainScene::onUpdateChapterEliteCountNotification", {this, &MainScene::onUpdateChapterEliteCountNotification}},
        {"MainScene::onUpdateChapterCountNotification", {this, &MainScene::onUpdateChapterCountNotification}},
        {"MainScene::onUpdateFestivalUIStatusNotification", {this, &MainScene::onUpdateFestivalUIStatusNotification}},
        {"MainScene::onUpdateAllAndStatusNotification", {this, &MainScene::onUpdateAllAndStatusNotification}},
    };
    for (const auto& [name, observer] : observers) {
        notifications().addObserver(observer, name);
    }
}

void MainScene::onEnter() {
    loadRolePanel();
    // On the first entry the download is still to finish, and openTown() starts the guide once it
    // has.
    if (!m_bFirstEnter) resumeGuide();
    checkButtonState(getRoleLevel());
    // The flag is cleared before sending, so a step that fails again can set it anew for the
    // following entry.
    if (std::exchange(m_bDownloadStalled, false)) resumeDownload();

    KEL_LOG("MainScene::onEnter() CHECKNEWMAIL");
    ask({CheckNewMail}, Retry::No);
    // m_bFirstEnter stays true until the download has finished, so a hub entered again after a
    // stalled download takes this branch once more.
    if (m_bFirstEnter) {
        onUpdateFestivalUIStatusNotification();
        onUpdateAllAndStatusNotification();
    }
    ask({GetConsumptionReturnsInfo}, Retry::No);
    startAnnounce();
    BaseScene::onEnter();
}

void MainScene::onExit() {
    stopAnnounce();
    BaseScene::onExit();
}

void MainScene::resumeGuide() {
    if (g_pConfigData->guide.guideStep <= GuideStep::LastOfFirstTasks) doNewBieGuideAStep(false, GuideStep::Current);
    rollbackNewBieGuideStep();
    doNewBieGuideAStep(true, GuideStep::Current);
}

void MainScene::onPlayPaticleAndActionCompleted(Widget& container) {
    // Each effect has a container of its own, so hidden ones would pile up for as long as the hub lives.
    container.remove();
}

// Requests and replies

void MainScene::ask(const urlParams& params, Retry retry) {
    // Acceptance is singled out because its failure has to be undone in the task's status. The
    // purpose is queued before the request goes out.
    m_awaited.push_back(params.GetMethodParam() == AcceptMTask ? Purpose::Acceptance : Purpose::Other);
    getData(params, retry);
}

MainScene::Purpose MainScene::takeAwaited() {
    // A reply that nothing was queued for is handled as Other, which has no failure handling of
    // its own.
    if (m_awaited.empty()) return Purpose::Other;
    const Purpose purpose = m_awaited.front();
    m_awaited.pop_front();
    return purpose;
}

// Sorts a reply into accepted, refused or stalled. The purpose is taken off the queue before
// anything else, even for a reply that turns out to be unreadable, or later replies would be
// matched with the wrong requests.
void MainScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    const Purpose purpose = takeAwaited();
    // An unsuccessful reply with an empty result does not count as refused; for acceptances and
    // downloads the code checks below catch it.
    const bool refused = !reply.succeeded() && !reply.result.empty();

    // Puts the main task back to Offered, so that it can be accepted again.
    if (purpose == Purpose::Acceptance && (refused || reply.code() != AcceptMTask)) {
        MainTask{}.setStatus(MainTask::Status::Offered);
    }
    const bool stalled = purpose == Purpose::Download && (refused || !isDownload(reply.code()));
    if (!refused && !stalled) return dispatch(reply);

    // Combined with |= so that the failure of some other request does not clear a stall noted
    // earlier.
    m_bDownloadStalled |= stalled;
    KEL_LOG("request error!");
    ShowExcepMessage(reply.errorCode());
    removeLoadingLayer();
}

void MainScene::dispatch(const ResponseData& reply) {
    // Tested before the switch, since these codes are handled by the download phase and not one by
    // one.
    if (isDownload(reply.code())) return onDownloadReply(reply);

    switch (reply.code()) {
        case AcceptMTask: return onTaskAccepted(reply);
        case CommitMTaskObj: return onTaskProgress(reply);
        case CommitMTask: return onTaskHandedIn(reply);
        case GetAnnounces: return onAnnounces(reply);
        case CheckNewMail:
            KEL_LOG("CHECKNEWMAIL reponsedata.param1:%s", reply.getParam(1).c_str());
            return checkNewMail(reply.number(1));
        case GetFestivalStatus:
            KEL_LOG("updateFestivalUIStatus(KelUtilities::netStrToUTF8(reponsedata.str1));");
            return updateFestivalUIStatus(KelUtilities::netStrToUTF8(reply.getParamStr(1)));
        case GetInstanceChapterId:
            KEL_LOG("Label_dituNumber = %s", reply.getParam(6).c_str());
            return onUpdateChapterCountNotification(reply.getParam(6));
        case GetInstanceChapterEliteId: return onEliteProgress(reply);
        case GetConsumptionReturnsInfo: return showConsumptionReturns(reply.number(2));
        case GetConsumptionReturnsReward: return onConsumptionReward(reply);
        default: return;
    }
}

// The download of the bag and the records

void MainScene::resumeDownload() {
    if (m_download == Download::Records) return awaitDownloadOrFinish(m_userDataReader.sendNetCmd());
    awaitDownloadOrFinish(m_bgDataReader.getBgData());
}

void MainScene::onDownloadReply(const ResponseData& reply) {
    // GetBackPack belongs to the bag phase and the other download methods to the records phase; a
    // reply from the wrong phase is dropped.
    if ((reply.code() == GetBackPack) != (m_download == Download::Bag)) return;
    // A reader that is not done has its next request under way, hence the negated value passed on
    // below.
    const bool done =
        m_download == Download::Bag ? m_bgDataReader.onGetBgData(reply) : m_userDataReader.doAll(reply, reply.code());
    awaitDownloadOrFinish(!done);
}

// Queues a purpose if a request has gone out, otherwise moves on. When the bag is done it switches
// to Records and calls itself with the outcome of the first records request; if that sent nothing,
// the second call goes straight to afterGetTaskList().
void MainScene::awaitDownloadOrFinish(bool sent) {
    if (sent) return m_awaited.push_back(Purpose::Download);

    if (m_download == Download::Bag) {
        m_download = Download::Records;
        return awaitDownloadOrFinish(UDataReader::getMyUserData(m_userDataReader, BGDataReader::getBgEquipIds()));
    }
    afterGetTaskList();
}

void MainScene::afterGetTaskList() {
    label("zdl").setText(getTotalCombat(getRoleID()));
    checkButtonState(getRoleLevel());
    // The exchange clears the flag, so a later run of this function refreshes the figures without
    // opening the town again.
    if (std::exchange(m_bFirstEnter, false)) openTown();
    removeLoadingLayer();
    updataTaskStatus();
    reportRoleToChannel();
}

void MainScene::openTown() {
    const MainTask task;
    // The player starts on the map of the person the main task points to, or in the first town
    // when there is no task.
    updateMapAndNpcUI(task.exists() ? g_getMapId(task.npc()) : kFirstTown);
    updateMainTaskNpc(m_nMapId);

    rollbackNewBieGuideStep();
    doNewBieGuideAStep(true, GuideStep::Current);
    if (guideAwaitsTaskLink()) showNpcPanel();
    // Chat polling starts only here, so no chat is asked for while the first download runs.
    schedule({this, &MainScene::updateChatMsgSchedule}, kChatPollSeconds);
}
