/*
 * Passes events from outside the screens to the running scene, after a cast to the type that the
 * event is meant for. A sign-in hands its sid to the login screen, and a closed or successful
 * payment makes the recharge screen call getGoldValue.
 */
#include "client/Classes/ScreenHooks.h"

#include "client/Classes/Scenes/Login/LoginScene.h"
#include "client/Classes/Scenes/Vip/RechargeScene.h"
#include "client/KelData/KelUtilities/KelLog.h"

using namespace engine;

namespace {

constexpr char kPaid[] = "9000";

RechargeScene* runningRecharge() {
    return dynamic_cast<RechargeScene*>(BaseScene::running());
}

}  // namespace

void ScreenHooks::runLoginScreen() {
    make<LoginScene>()->runThisScene();
}

void ScreenHooks::onChannelSignedIn(const std::string& sid) {
    if (auto* login = dynamic_cast<LoginScene*>(BaseScene::running())) login->sendUCSid(sid);
}

void ScreenHooks::onPaymentClosed() {
    if (RechargeScene* recharge = runningRecharge()) recharge->getGoldValue();
}

void ScreenHooks::onPaymentResult(const std::string& payResult) {
    KEL_LOG("aliPayCB payResult:%s", payResult.c_str());
    // The text must equal kPaid exactly; another result is logged and dropped.
    if (!runningRecharge() || payResult != kPaid) return;
    KEL_LOG("getGoldValue");
    onPaymentClosed();
}
