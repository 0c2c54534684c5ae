/*
 * Lets the player pick a sum, confirm or edit it in a dialog, and pay it through the channel's
 * SDK. Separately, getGoldValue notes the gold held now and reloads the role's data; the replies
 * lead to calGoldInc, which compares the two amounts. If no gain shows, it waits behind a loading
 * dialog and asks once more. The noted amount and the retry counter are the state that these steps
 * share.
 */
#include "client/Classes/Scenes/Vip/RechargeScene.h"

#include "client/Classes/Channel/UCSdk.h"
#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Login/SignIn.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// In the channel's currency, by panel.
constexpr int s_rechargeValues[] = {648, 328, 168, 68, 30, 6};
constexpr float kRetrySeconds = 10;

// Panel names count from 1, so index 0, worth 648, is Panel_recharge_1.
Widget& offer(const WidgetLookup& screen, int index) {
    return screen.widget(format("Panel_recharge_%d", index + 1)).widget("ImageView_ditu");
}

unsigned gold() {
    return getRoleMoney(getRoleID(), EMONEY::Gold);
}

}  // namespace

RechargeScene::RechargeScene(std::string layout) : BaseScene{std::move(layout)} {
    for (int index = 0; index < std::ssize(s_rechargeValues); ++index) {
        offer(*this, index).onTap({this, &RechargeScene::onRechargeImgReleaseEvent});
    }
}

// Paying

int RechargeScene::getRechargeValue(const Widget& sender) const {
    // The panel is recognised by its address, not by a name or tag. No entry in the table is 0,
    // which leaves 0 free to mean that nothing matched.
    for (int index = 0; index < std::ssize(s_rechargeValues); ++index) {
        if (&offer(*this, index) == &sender) return s_rechargeValues[index];
    }
    KEL_LOG("recharge value not found!");
    return 0;
}

void RechargeScene::onRechargeImgReleaseEvent(Widget& sender) {
    const int amount = getRechargeValue(sender);
    if (amount == 0) return;

    // The panel's sum is just the starting text. The OK handler reads the field again, so an
    // edited amount is the one that gets paid.
    const auto dialog = UIDialog::show("Onlinerecharge_1.json");
    dialog->touchAnyWhereToClose(false);
    dialog->textField("TextField").setText(std::to_string(amount));
    dialog->addOkReleaseEvent({this, &RechargeScene::onRechargeReleaseEvent});
}

void RechargeScene::onRechargeReleaseEvent(UIDialog& dialog) {
    const std::string text = dialog.textField("TextField").text();
    KEL_LOG("recharge value:%s", text.c_str());
    // Whatever the field holds is passed on: the channel refuses an amount that cannot be paid.
    const int amount = KelUtilities::StringToInt(text);
    UCSdk::sdk().pay({.amount = static_cast<float>(amount),
                      .sdkServerId = UCSdk::s_serverid,
                      .roleId = std::to_string(getRoleID()),
                      .roleName = getRoleName(),
                      .roleLevel = std::to_string(getRoleLevel()),
                      .gameServerId = std::to_string(currentServId())},
                     UCSdkCallback::pay_callback);
}

// The gold check

void RechargeScene::getGoldValue() {
    // The old amount must be noted before the request, because the reply replaces the figure that
    // gold() reads.
    m_goldBefore = gold();
    m_nReTryTimes = 0;
    UDataReader::getMyUserRechargeData(m_reader);
}

void RechargeScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;

    const CgiRequestMothed method = reply.code();
    if ((method == GetRoleInfo || method == GetRoleVipInfo) && m_reader.doAll(reply, method)) calGoldInc();
}

// The strict comparison also keeps the unsigned subtraction from wrapping: from 100 to 160 shows
// 60, while an equal or smaller amount never reaches it. Without a gain, the first attempt opens
// the loading dialog and its closing runs reTry; on the second the counter is 1 and the check ends
// silently.
void RechargeScene::calGoldInc() {
    if (gold() > m_goldBefore) {
        notifications().postNotification("MainScene::onUpdateMapAndNpcUI");
        ShowPropertyMessage(g_getMoneyDesc(EMONEY::Gold), static_cast<int>(gold() - m_goldBefore));
    } else if (m_nReTryTimes == 0) {
        KEL_LOG("go to retry, nGoldNew :%d", static_cast<int>(gold()));
        dlgLoading({.seconds = kRetrySeconds, .autoClose = true})->addAfterCloseEvent({this, &RechargeScene::reTry});
    }
}

// The counter goes up before the request, so the reply finds it at 1 and cannot start another
// wait.
void RechargeScene::reTry() {
    ++m_nReTryTimes;
    KEL_LOG("RechargeScene::reTry, m_nReTryTimes to %d", m_nReTryTimes);
    UDataReader::getMyUserRechargeData(m_reader);
}
