/*
 * Takes the player from the SDK's set-up to a signed-in game through a chain of callbacks. `start`
 * configures the SDK and calls `init`. Its callback either asks for the login or tries again, and
 * the login's callback stores the session, tells the game and shows the floating button. The state
 * is static, because the callbacks are plain function pointers without a context.
 */
#include "client/Classes/Channel/UCSdk.h"

#include "client/Classes/ScreenHooks.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// The first try is not counted: failures one to nine each start another, and the tenth ends it,
// after ten tries in all.
constexpr int kMostInitRetries = 9;
constexpr Vec2 kFloatButtonPlace{100, 30};

void showFailure(const char* msg) {
    Director::shared().showMessageBox(msg, "回调提示");
}

}  // namespace

void UCSdk::start(ChannelSdk& sdk) {
    // This comes first because `init` and the callbacks reach the SDK through this pointer.
    s_sdk = &sdk;
    sdk.setLogLevel(s_loglevel);
    sdk.setOrientation(s_orientation);
    sdk.setLoginUISwitch(s_loginUISwitch);
    sdk.setLogoutCallback(UCSdkCallback::logout_callback);
    init();
}

// Kept apart from `start` so that a retry repeats the initialisation alone and not the settings
// before it.
void UCSdk::init() {
    sdk().initSDK(
        {s_debugMode, s_loglevel, s_cpid, s_gameid, s_serverid, s_servername, s_enablePayHistory, s_enableLogout},
        UCSdkCallback::init_callback);
}

void UCSdkCallback::init_callback(int code, const char* msg) {
    KEL_LOG("received init_callback: code=%d, msg=%s", code, msg);
    if (code == ChannelSdk::Success) {
        UCSdk::s_inited = true;
        KEL_LOG("init succeeded");
        // The login may only be asked for once the SDK has reported that it is ready.
        return UCSdk::sdk().login(login_callback);
    }

    KEL_LOG("Failed initing UC game sdk, code=%d, msg=%s", code, msg);
    showFailure(msg);
    if (++UCSdk::s_initRetryTimes > kMostInitRetries) return;
    KEL_LOG("retry initing sdk...");
    // The outcome arrives on a later frame, so retries do not nest on the stack. Each failure has
    // shown its own message box by then.
    UCSdk::init();
}

void UCSdkCallback::login_callback(int code, const char* msg) {
    KEL_LOG("received login_callback: code=%d, msg=%s", code, msg);
    ChannelSdk& sdk = UCSdk::sdk();
    switch (code) {
        case ChannelSdk::Success:
            UCSdk::s_logined = true;
            // The session is stored before the game is told, so the hook finds the state already
            // up to date.
            UCSdk::s_sid = sdk.getSid();
            KEL_LOG("login succeeded");
            ScreenHooks::onChannelSignedIn(UCSdk::s_sid);
            sdk.createFloatButton(floatMenu_callback);
            return sdk.showFloatButton(kFloatButtonPlace.x, kFloatButtonPlace.y, true);
        // Leaving the login is the player's choice and not a failure, so no message box appears.
        case ChannelSdk::LoginUiLeft: return KEL_LOG("login UI exit, back to game UI");
        default: KEL_LOG("Failed login, code=%d, msg=%s", code, msg); return showFailure(msg);
    }
}

void UCSdkCallback::logout_callback(int code, const char* msg) {
    KEL_LOG("received logout_callback: code=%d, msg=%s", code, msg);
    // After any other code the player still counts as signed in, and the session is kept.
    if (code != ChannelSdk::Success) {
        KEL_LOG("unknown error: code=%d, msg=%s", code, msg);
        return showFailure(msg);
    }
    UCSdk::s_logined = false;
    UCSdk::s_sid.clear();
}

void UCSdkCallback::floatMenu_callback(int code, const char* msg) {
    KEL_LOG("received floatMenu_callback: code=%d, msg=%s", code, msg);
    if (code == ChannelSdk::SdkUiOpened) KEL_LOG("user opened the SDK UI");
    if (code == ChannelSdk::SdkUiClosed) KEL_LOG("user closed the SDK UI, backed to game UI");
}

void UCSdkCallback::pay_callback(int code, const char* orderId, float orderAmount, int payWayId,
                                 const char* payWayName) {
    KEL_LOG("received order_callback: code=%d", code);
    // The order's details are read only on success. The game itself hears only of the payment
    // window closing, under a code of its own.
    if (code == ChannelSdk::Success) {
        KEL_LOG("received order_callback order info: code=%d, orderId=%s, orderAmount=%.2f, payWayId=%d, payWayName=%s",
                code, orderId, orderAmount, payWayId, payWayName);
    }
    if (code == ChannelSdk::PayUiClosed) ScreenHooks::onPaymentClosed();
}
