/*
 * Shows the money tree with its remaining cooldown and the gold and silver that the role holds.
 * Replies carry the tree as a JSON record that replaces `m_tree` whole, and `refreshUI` draws from
 * it. A shake also adjusts the role's money, and the end of the countdown brings the button back
 * without a request.
 */
#include "client/Classes/Scenes/Activities/CMoneyTreeScene.h"

#include "client/Classes/DataStructs/RoleData.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr Vec2 kCrown{645, 405};
constexpr float kCoinSeconds = 3;

}  // namespace

void moneytree::SetPropertys() {
    SetProperty("role_id", role_id);
    SetProperty("has_times", has_times);
    SetProperty("max_times", max_times);
    SetProperty("cool_utc", cool_utc);
    SetProperty("can_get_silver", can_get_silver);
    SetProperty("can_expend_gold", can_expend_gold);
}

void CMoneyTreeScene::childCreator() {
    // The cooldown is unknown until the first reply, so the countdown begins stopped.
    startCountDown(label("cool_utc"), kStopped);
    button("Button").onRelease({this, &CMoneyTreeScene::check_recv_Button});
    getData(GetMoneyTreeInfo);
}

void CMoneyTreeScene::onReply(const ResponseData& reply) {
    // Both kinds of reply bring the tree's record in string 1. A shake has two numbers besides:
    // the gold spent and the silver gained.
    if (reply.code() == ShakeMoneyTree) onShaken(reply);
    initData(reply.getParamStr(1));
}

void CMoneyTreeScene::onShaken(const ResponseData& reply) {
    Widget& coins = getUILayer().addChild(KelUtilities::createParticleContainer("yaoqs.plist"));
    coins.setPosition(KelUtilities::autoPoint(kCrown));
    // The effect removes itself after 3 seconds, so nothing has to keep track of it.
    coins.run(act::sequence(act::delay(kCoinSeconds), act::remove()));

    reduceRoleMoney(getRoleID(), EMONEY::Gold, reply.number(1));
    addRoleMoney(getRoleID(), EMONEY::Silver, reply.number(2));
}

void CMoneyTreeScene::afterCountDown(int, float) {
    // The field is text, as in the record, and "0" makes `refreshUI` show the button again.
    m_tree.cool_utc = std::to_string(0);
    refreshUI();
}

void CMoneyTreeScene::initData(const std::string& record) {
    // Clearing first keeps values of the previous record from surviving where the new one lacks a
    // key.
    m_tree = {};
    m_tree.DeSerialize(record);
}

void CMoneyTreeScene::initUI() {
    label("Label_Clone").setText(m_tree.can_get_silver + "银两");
    label("Label").setText(format("%s/%s次", m_tree.has_times.c_str(), m_tree.max_times.c_str()));
    label("Label_shengyuhuangj").setText(heldMoneyText(EMONEY::Gold));
    label("Label_shengyuyinliang").setText(heldMoneyText(EMONEY::Silver));
    for (const char* name :
         {"ImageView_shengyuhuangj", "Label_shengyuhuangj", "ImageView_shengyinliang", "Label_shengyuyinliang"}) {
        widget(name).setVisible(true);
    }
}

void CMoneyTreeScene::refreshUI() {
    initUI();
    // The value is used as seconds left, not as a time of day: "90" hides the button and counts
    // down from 90, while "0" shows it and stops the countdown.
    const int seconds = KelUtilities::StringToInt(m_tree.cool_utc);
    const bool cooling = seconds > 0;
    button("Button").setVisible(!cooling);
    label("cool_utc").setVisible(cooling);
    startCountDown(label("cool_utc"), cooling ? seconds : kStopped);
}
