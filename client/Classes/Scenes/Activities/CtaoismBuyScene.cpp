/*
 * Buys tao points with gold and holds back the result until an effect has played. The reply's
 * outcome waits in m_unsettledOption; settlePurchase moves it to m_option, books gold and points,
 * and redraws. It is called when the effect completes, when another reply arrives and when the
 * scene exits, so a confirmed purchase is not lost if the effect is cut short.
 */
#include "client/Classes/Scenes/Activities/CtaoismBuyScene.h"

#include "client/Classes/DataStructs/FortuneData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"

using namespace engine;

namespace {

constexpr char kEffect[] = "dxgm_xlz";
constexpr int kArmatureZ = 210;
// The reply is read for the outcome only, so the gold to deduct comes from here.
constexpr unsigned kPrice = 5;

}  // namespace

void CtaoismBuyScene::childCreator() {
    button("Button_yljh").onRelease({this, &CtaoismBuyScene::check_recv_Button});
    initUI();
    initArmatureFiles(kEffect);
}

void CtaoismBuyScene::dataLoaded(float percent) {
    removeLoadingLayer();
    KEL_LOG("perecent, %f", percent);
}

void CtaoismBuyScene::onReply(const ResponseData& reply) {
    if (reply.code() != TaoismBuy) return;

    // A journey whose effect is still playing is settled first, or the next line would overwrite
    // its outcome.
    settlePurchase();
    m_unsettledOption = reply.number(1);
    addVipFuncCount(getRoleID(), E_VIP_U::TaoBuys);
    showArmatureOnce();
}

void CtaoismBuyScene::onExit() {
    // Before the base class exits, because settling also redraws the widgets.
    settlePurchase();
    ActivityScene::onExit();
}

void CtaoismBuyScene::initUI() {
    const int role = getRoleID();
    const int usesLeft = getVipHasFuncCount(role, E_VIP_U::TaoBuys);
    label("Label_consumeCS").setText(format("%d/%d", usesLeft, getVipFuncMaxCount(role, E_VIP_U::TaoBuys)));
    widget("Label_totalCS").setVisible(false);
    for (const char* name : {"ImageView_shengyu_hj", "Label_shengyu_hj"}) widget(name).setVisible(true);
    label("Label_shengyu_hj").setText(getRoleMoney(role, EMONEY::Gold));
    // No journey has been settled yet, so there is no outcome to describe.
    if (m_option == 0) return;

    label("Label_gainTaoism").setText(GetTaoismBuyDes(m_option));
    label("Label_gainTaoism").setColor(qualityColor(GetTaoismQualityByBuyIndex(m_option)));
    widget("ImageView_tsk").setVisible(true);
}

void CtaoismBuyScene::showArmatureOnce() {
    // The first purchase creates the armature, set to play once; later ones show and replay the
    // same one.
    if (!m_armature) return initArmature(kEffect);
    m_armature->setVisible(true);
    m_armature->play(KelUtilities::kIdleMovement, Loop::Once);
}

void CtaoismBuyScene::initArmature(const std::string& name) {
    m_armature = KelUtilities::createArmature(name, KelUtilities::Playback::Once);
    m_armature->setPosition(KelUtilities::windowCentre());
    KelUtilities::autoScale(*m_armature);
    m_armature->onMovement({this, &CtaoismBuyScene::onOnceArmatureEvent});
    addChild(m_armature, kArmatureZ);
}

void CtaoismBuyScene::onOnceArmatureEvent(Armature& armature, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Complete) return;
    armature.setVisible(false);
    settlePurchase();
}

void CtaoismBuyScene::settlePurchase() {
    if (!m_unsettledOption) return;
    // Emptying the optional before booking makes a repeated call do nothing, so each outcome is
    // booked once.
    m_option = *std::exchange(m_unsettledOption, std::nullopt);
    if (!rowAt<RoleColumn>(getRoleID())) return ShowExcepMessage(EXCEP_ILLEGAL_USER);

    reduceRoleMoney(getRoleID(), EMONEY::Gold, kPrice);
    addRoleMoney(getRoleID(), EMONEY::TaoPoints, GetTaoismByBuyIndex(m_option));
    refreshUI();
}
