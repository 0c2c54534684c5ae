/*
 * Plays the intro and then leads the player through a chain of requests in which the handler of
 * one reply sends the next. Pressing the login button asks for a sid, then for the account's
 * servers, the server ids, their records and the announcement; there the chain rests until the
 * player presses the server button. That second half logs in to the login server, switches
 * g_strUrl to the chosen game server, logs in there and fetches the role. The account, the sid and
 * the url are globals, so they outlast the scene. Refusals gather in onRefused, which either
 * retries or ends the waiting.
 */
#include "client/Classes/Scenes/Login/LoginScene.h"

#include "client/Classes/AppDelegate.h"
#include "client/Classes/Channel/UCSdk.h"
#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Login/CreateRoleScene.h"
#include "client/Classes/Scenes/Login/SignIn.h"
#include "client/Classes/Scenes/MainScene/MainScene.h"
#include "client/Classes/Scenes/ServSelect/ServSelectScene.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/Classes/Utilities/JniFunctions.h"
#include "client/Classes/Widgets/Leaf.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr char kVideoFinished[] = "LoginScene::onVideoFinish";
constexpr float kLogoSeconds = 2;
constexpr float kAgreementFadeSeconds = 0.3f;
constexpr float kWheelDelay = 0.1f;
constexpr float kWheelSeconds = 180;
constexpr int kMostLoginRetries = 10;

// Kept outside the class, so the count survives a new LoginScene. onRefused raises and resets it.
int loginRetries = 0;

/// A request to the login server, which knows the player by account and sid.
urlParams withAccount(urlParams params) {
    return params.addUrlParam("1", g_strAccount).addUrlParam("2", g_sidMySdk);
}

bool wantsVideo() {
    return g_pConfigData->videoSwitch != 0 && Sound::isOn();
}

void askToQuit(int code) {
    dlgConfirm(ConvertExcepStr(code))->addOkReleaseEvent(MainScene::menuCloseCallback);
}

}  // namespace

LoginScene::LoginScene() : BaseScene{"zhanghaodenglu.json"} {
    // Has to come first, since wantsVideo and getVersion below read g_pConfigData.
    KelControls::createConfigData();
    // Drops a server picked on an earlier pass, so that currentServId starts again without a
    // choice by hand.
    g_selectedServId = 0;

    if (wantsVideo()) {
        getUILayer().setVisible(false);
        // The observer is in place before the video starts, so its end cannot be missed. The
        // layout stays hidden until onVideoFinish shows it.
        notifications().addObserver({this, &LoginScene::onVideoFinish}, kVideoFinished);
        playVideo();
    }

    if (const std::string account = files::userDefault("account"); !account.empty()) {
        textField("AccountTextField").setText(account);
    }
    for (const char* name : {"Button_jryx", "ImageView_ty", "ImageView_dianji", "ImageView_dianjikuang"}) {
        widget(name).setVisible(false);
    }
    label("Label_ziyuan").setText("当前版本：");
    label("Label_banbenshu").setText(getVersion());
    getUILayer().add<Leaf>(std::vector<std::string>{"Leaf-1.png", "Leaf-2.png"});

    textField("AccountTextField").onSubmit({this, &LoginScene::onLoginButtonReleaseEvent});
    button("Button_dl").onRelease({this, &LoginScene::onLoginButtonReleaseEvent});
    button("Button_gb").onRelease({this, &LoginScene::onConfirmAgreementReleaseEvent});
    button("Button_login_server").onRelease({this, &LoginScene::releaseLoginServer});
    button("Button_reload_server").onRelease({this, &LoginScene::releaseServerList});
}

// The first entry finds INITIAL and leaves BUSY behind, so the intro starts once per scene object.
// A later entry only refreshes the server's name, which may have changed with g_selectedServId.
// When a video is wanted, the music and the logo are left to onVideoFinish.
void LoginScene::onEnter() {
    if (std::exchange(m_actionStatus, BUSY) != INITIAL) {
        return label("Label_zjm_select_server").setText(servName(currentServId()));
    }
    if (wantsVideo()) return;
    playLoginMusic();
    showLogo();
}

// The intro

void LoginScene::onVideoFinish() {
    KEL_LOG("onVideoFinish");
    getUILayer().setVisible(true);
    notifications().removeObserver(this, kVideoFinished);
    playLoginMusic();
    showLogo();
    // Saved as 0, this makes wantsVideo false from now on, so the next start goes straight to the
    // music and the logo.
    g_pConfigData->videoSwitch = 0;
    KelControls::writeConfigData();
}

void LoginScene::playLoginMusic() {
    if (!Sound::isOn()) return;

    const settings::Songs& songs = g_pConfigData->songs;
    for (const std::string& music : {songs.background, songs.battle, songs.login}) Audio::shared().preloadMusic(music);
    for (const std::string& click : {songs.click1, songs.click2, songs.click3}) Audio::shared().preloadEffect(click);
    Sound::loopMusic(songs.login);
}

void LoginScene::showLogo() {
    UIDialog::showImg("qeto.png", false)->setAutoClose(kLogoSeconds);
}

// Buttons

void LoginScene::onLoginButtonReleaseEvent() {
    const std::string account = textField("AccountTextField").text();
    if (account.empty()) return KelControls::showScrollingColorText("账号不能为空！请重新输入", {255, 255, 255});

    checkLocalUserName(account);
    g_strAccount = account;
    getData(urlParams{WZSDKGetSid}.addUrlParam("1", account));
}

// An empty sid leaves g_sidMySdk as it was, which is how onSidCommitted repeats the request. The
// wheel is delayed by 0.1 seconds, so a quick answer that ends the waiting never shows it.
void LoginScene::sendUCSid(const std::string& sid) {
    if (!sid.empty()) g_sidMySdk = sid;
    getData(urlParams{CommitUcSid}.addUrlParam("1", g_sidMySdk));
    if (!m_loadingDialog) scheduleOnce({this, &LoginScene::showMCircleLoading}, kWheelDelay);
}

void LoginScene::releaseLoginServer() {
    // g_strUrl may still point to a game server from an earlier attempt, and LoginServ has to go
    // to the login server.
    resetUrl();
    getData(withAccount({LoginServ, currentServId()}));
    addLoadingLayer();
}

void LoginScene::releaseServerList() {
    make<ServSelectScene>("fuwuqidenglu_1.json", g_strAccount)->runThisScene();
}

void LoginScene::onConfirmAgreementReleaseEvent() {
    // Both panels fade over the same 0.3 seconds, so one replaces the other. The first is hidden
    // only after its fade, and the second is shown before its own, as it would otherwise fade in
    // unseen.
    widget("Panel_xieyi").run(act::sequence(act::fadeOut(kAgreementFadeSeconds), act::hide()));
    widget("Panel_jinruyouxi").run(act::sequence(act::show(), act::fadeIn(kAgreementFadeSeconds)));
}

// The road, reply by reply

void LoginScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // Only a failed reply that still has a result counts as a refusal. One with an empty result
    // goes on to the switch.
    if (!reply.succeeded() && !reply.result.empty()) return onRefused(reply.errorCode());

    switch (reply.code()) {
        case CommitUcSid: return onSidCommitted(reply);
        case WZSDKGetSid: return onSidReceived(reply);
        case GetMyServList: return onMyServers(reply);
        case GetServList: return onServerIds(reply);
        // Server records may take several replies; the chain goes on only when the reader returns
        // true.
        case GetServData: return m_reader.doAll(reply, GetServData) ? afterGetServData() : void();
        case GetLoginAnnounce: return onAnnouncement(reply);
        case LoginServ: return onServerLoggedIn();
        case LoginGame: return onGameLoggedIn(text->text());
        case GetRoleList: return onRoleList(reply, text->text());
        case GetRoleInfo: return onRoleInfo(text->text());
        // An unreadable reply ends the road, so the player must be able to start it again.
        default: return stopWaiting();
    }
}

// An empty first parameter means that the sid is not confirmed yet. After a pause of 100 ms the
// same sid is sent again, or the channel's login is opened when there is none. Once confirmed, the
// account comes from the second parameter and not from the text field.
void LoginScene::onSidCommitted(const ResponseData& reply) {
    if (reply.getParamStr(1).empty()) {
        // The server has not verified the sid yet.
        Clock::shared().sleep(100ms);
        return g_sidMySdk.empty() ? UCSdk::sdk().login(UCSdkCallback::login_callback) : sendUCSid("");
    }
    KEL_LOG("uc login in ok!");
    g_strAccount = reply.getParamStr(2);
    getData(withAccount(GetMyServList));
}

void LoginScene::onSidReceived(const ResponseData& reply) {
    g_sidMySdk = reply.getParamStr(1);
    getData(withAccount(GetMyServList));
    showMCircleLoading();
}

void LoginScene::onMyServers(const ResponseData& reply) {
    // With an empty list the old g_myServList stays. The chain goes on in both cases, since an
    // account need not have played on a server before.
    if (reply.getParamStr(1).empty()) {
        KEL_LOG("ServList is null!");
    } else {
        g_myServList.clear();
        KelUtilities::splitIntPair(g_myServList, reply.getParamStr(1), ",");
    }
    getData(withAccount(GetServList));
}

void LoginScene::onServerIds(const ResponseData& reply) {
    const std::vector<int> ids = KelUtilities::stringSplitToInt(reply.getParamStr(1), ',');
    if (ids.empty()) return stopWaiting();
    // A false result continues at once. Otherwise the GetServData replies come back through
    // m_reader.doAll, which leads to the same afterGetServData.
    if (!UDataReader::getSomeUserRecords(m_reader, GetServData, ids)) afterGetServData();
}

void LoginScene::afterGetServData() {
    ms_serv_list_u_Instance()->show();
    widget("Panel_select_server").setVisible(true);
    label("Label_zjm_select_server").setText(servName(currentServId()));
    widget("jinru_zhanghao_Panel").setVisible(false);
    getData(withAccount(GetLoginAnnounce));
}

void LoginScene::onAnnouncement(const ResponseData& reply) {
    createLoginAnnounce(KelUtilities::netStrToUTF8(reply.getParamStr(1)));
    stopWaiting();
}

void LoginScene::onServerLoggedIn() {
    Clock::shared().sleep(500ms);
    // A player who came through the channel has had the account set by onSidCommitted, without
    // passing the login button, so this is where it is first remembered.
    checkLocalUserName(g_strAccount);
    // From here on requests go to the game server. Without an address there is nowhere to send
    // LoginGame, so the waiting ends and the player can press the button again, which restores the
    // login server's url.
    if (!refreshUrl(currentServId())) {
        stopWaiting();
        return ShowExcepMessage(EXCEP_LOGIN_RETRY);
    }
    getData(urlParams{LoginGame}
                .addUrlParam("1", g_strAccount)
                .addUrlParam("2", getVersion())
                .addUrlParam("3", g_sidMySdk)
                .addUrlParam("4", ""));
}

void LoginScene::onGameLoggedIn(const std::string& replyText) {
    LoginGameData login;
    login.DeSerialize(replyText);
    AppDelegate::instance()->player()->setLoginGameData(login);
    getData(GetRoleList);
}

void LoginScene::onRoleList(const ResponseData& reply, const std::string& replyText) {
    // "0" stands for an account without a role. The new scene sends its requests to the same game
    // server, as g_strUrl is already set.
    if (reply.getParam(1) == "0") return make<CreateRoleScene>()->runThisScene();
    storeRoleList(replyText);
    getData(GetRoleInfo);
}

void LoginScene::onRoleInfo(const std::string& replyText) {
    if (!storeRoleInfo(replyText)) return;
    removeLoadingLayer();
    make<MainScene>("zjm01.json")->runThisScene();
}

void LoginScene::onRefused(int code) {
    // A retry starts over from LoginServ, not from the request that was refused. Counting from 0,
    // ten refusals are answered this way; the eleventh resets the count and offers to quit.
    if (code == EXCEP_LOGIN_RETRY && loginRetries < kMostLoginRetries) {
        releaseLoginServer();
        // The count goes up inside the log call's argument, so removing this line would leave the
        // retries without a limit.
        return KEL_LOG("EXCEP_LOGIN_RETRY , retryTimes:%d", ++loginRetries);
    }

    // Ends the waiting before a dialog opens, so that the wheel and the loading layer do not stay
    // with it.
    stopWaiting();
    switch (code) {
        case EXCEP_LOGIN_RETRY: loginRetries = 0; return askToQuit(code);
        case EXCEP_BAD_VERSION:
        case EXCEP_NEW_VERSION: return askToQuit(code);
        default: return ShowExcepMessage(code);
    }
}

// Waiting

void LoginScene::showMCircleLoading() {
    // Called both directly and by the timer, so it must not open a second wheel over the first.
    if (!m_loadingDialog) m_loadingDialog = dlgLoading({.seconds = kWheelSeconds});
}

void LoginScene::stopWaiting() {
    // A wheel still waiting for its delay is cancelled first, or it would open after the waiting
    // has ended. The exchange empties the member before close runs, while the local Ref keeps the
    // dialog alive, so calling this twice does no harm.
    unschedule(&LoginScene::showMCircleLoading);
    if (const Ref<UIDialog> dialog = std::exchange(m_loadingDialog, nullptr)) dialog->close();
    removeLoadingLayer();
}
