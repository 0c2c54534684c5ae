/*
 * Handles the ladder's requests, counters and fight results, while the staircase itself is moved
 * by the step methods of the same class. A tap on a rival makes the screen BUSY and sends the
 * challenge; the reply sets m_fightResult and m_taoDue, and either a replay runs or the result is
 * shown at once. showResult then ends in a message or in the knock-off, and both lead to
 * becomeReady, which accepts taps again. The points won are kept aside until that moment, or until
 * the screen closes.
 */
#include "client/Classes/Scenes/Ladder/tianti_Scene.h"

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Utilities/AttemptsOffer.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/Classes/Utilities/UDataReader.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr char kSetWaiting[] = "tianti_Scene::onDelaySetWaiting";

constexpr unsigned kTaoForWin = 10;
constexpr unsigned kTaoForLoss = 5;
// Used only in the question's text; the gold taken from the role is the amount in the reply.
constexpr int kChallengesGold = 15;

// Returned by reference, so that callers write straight into the settings; only onSkipTapped also
// saves them.
int& skipsBattles() {
    return g_pConfigData->vipConfig.tianti_Ignore;
}

}  // namespace

tianti_Scene::tianti_Scene() : BaseScene{"tianti.json", Build::InBackground} {}

void tianti_Scene::childCreator() {
    const CVipu_U vip{getRoleID()};
    button("Button").setVisible(vip.getVipFuncMaxCount(E_VIP_U::LadderBuyButton) > 0);
    button("Button").onRelease({this, &tianti_Scene::onBuyTapped});
    image("GetRewardImageView").onTap([this] { getData(RecvTianTiReward); });
    bindSteps();
    notifications().addObserver({this, &tianti_Scene::onDelaySetWaiting}, kSetWaiting);

    const bool maySkip = vip.level() > 0;
    // Without this, a setting left on would go on skipping battles while its check box is hidden.
    if (!maySkip) skipsBattles() = 0;
    CheckBox& skip = checkBox("IgnoreBattleCheckBox");
    skip.setVisible(maySkip);
    skip.setSelected(skipsBattles() != 0);
    skip.onRelease({this, &tianti_Scene::onSkipTapped});
    label("IgnoreBattleLabel").setVisible(maySkip);

    m_actionStatus = WAITING;
    getData(GetTianTiInfo);
}

void tianti_Scene::onEnter() {
    // Picks up the outcome of a fight once its replay is over. On the first entry there is none,
    // and nothing happens.
    showResult();
    BaseScene::onEnter();
}

// Credits points still held back if the screen closes before the result was shown.
void tianti_Scene::onGbClose() {
    creditTao();
}

// Replies

void tianti_Scene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A refused challenge must free the screen here, since no result will follow to do so.
    if (showIfRefused(reply)) return onDelaySetWaiting();
    removeLoadingLayer();

    switch (reply.code()) {
        case GetTianTiInfo: return onStandings(reply);
        case TiaoZhanTianTi: return onChallenged(reply);
        case BuyTianTiTimes: return onChallengesBought(reply);
        case RecvTianTiReward: return onReward(reply);
        default: return onDelaySetWaiting();
    }
}

void tianti_Scene::onStandings(const ResponseData& reply) {
    m_snapshot = tianti_InfoData{reply.getParamStr(1)};
    showCounters(m_snapshot.roletianti);
    buildLadder();
}

// The counters come from the reply either way, but a defeat leaves m_snapshot alone, so the
// staircase is rebuilt with the standings from before the fight.
void tianti_Scene::onChallenged(const ResponseData& reply) {
    const tianti_InfoData snapshot{reply.getParamStr(1)};
    showCounters(snapshot.roletianti);

    const bool won = reply.getParam(1) == "1";
    m_fightResult = won ? FightResult::Won : FightResult::Lost;
    m_taoDue += won ? kTaoForWin : kTaoForLoss;
    if (won) {
        // Must come before the new snapshot is stored, as rank() reads m_snapshot. endKnockOff
        // needs the old rank to work out how far to slide.
        m_previousRank = rank();
        m_snapshot = snapshot;
    }

    // The replay path leaves the result in m_fightResult until onEnter runs again.
    if (skipsBattles() != 0) return showResult();
    const auto battle = make<BattleScene>(reply.number(3), BattleScene::FightMode::Replay, BattleScene::Origin::Other);
    battle->setEnemy(m_rival.role_lv, m_rival.role_name);
    battle->runThisScene();
}

void tianti_Scene::onChallengesBought(const ResponseData& reply) {
    if (reply.number(1) > 0) reduceRoleMoney(getRoleID(), EMONEY::Gold, reply.number(1));
    label("ChallengeCountRemainLabel").setText(reply.getParam(2) + "/10");
}

void tianti_Scene::onReward(const ResponseData& reply) {
    UDataReader::putDatasToDataset(reply, equip_uInstance());
    gainItems(reply.getParamStr(1));
    image("GetRewardImageView").setVisible(false);
}

// Taps

void tianti_Scene::onRivalTapped(KelArmature& figure) {
    figure.onKelArmatureReleaseEvent();
    const int roleId = figure.getTag();
    if (m_actionStatus == BUSY || roleId == 0) return;

    // Remembered now, because showResult needs the step only after the fight.
    m_targetStep = stepOf(roleId);
    for (const Tiantilist& rival : m_snapshot.tiantilist) {
        // Copied rather than pointed to: a victory replaces m_snapshot before the name and level
        // go to the battle.
        if (KelUtilities::StringToInt(rival.role_id) == roleId) m_rival = rival;
    }
    // Blocks a second challenge until becomeReady or a refusal sets WAITING.
    m_actionStatus = BUSY;
    getData({TiaoZhanTianTi, roleId});
}

void tianti_Scene::onBuyTapped() {
    const std::string count = attemptsPerBuyText(E_VIP_U::LadderAttemptsPerBuy);
    dlgDoOrCancel(format("花费%d黄金购买%s次天梯次数。", kChallengesGold, count.c_str()))->addOkReleaseEvent([this] {
        getData(BuyTianTiTimes);
    });
}

void tianti_Scene::onSkipTapped() {
    // The box toggles only after its listener has run.
    skipsBattles() = checkBox("IgnoreBattleCheckBox").isSelected() ? 0 : 1;
    KelControls::writeConfigData();
}

// Results

void tianti_Scene::onDelaySetWaiting() {
    // A knock-off that is under way makes the screen ready when it ends.
    if (!m_isClimbing) m_actionStatus = WAITING;
}

void tianti_Scene::showCounters(const Roletianti& own) {
    label("HighestRankLabel").setText(own.top_ranking);
    label("WonCountLabel").setText(own.win_times);
    label("ChallengeCountRemainLabel").setText(own.cur_tiaozhan_times + "/" + own.max_tiaozhan_times);
    image("GetRewardImageView").setVisible(own.award_id != "0");
}

void tianti_Scene::showResult() {
    // Taking the result out means that a later onEnter does not show it twice.
    const FightResult result = std::exchange(m_fightResult, FightResult::None);
    if (result == FightResult::None) return;

    // The order of the tests matters: kNoStep is -1 and fails the first comparison, so it never
    // indexes m_steps. The panels are tested because place may leave a step without one.
    const bool climbs = m_targetStep > m_ownStep && m_steps[m_ownStep].panel && m_steps[m_targetStep].panel;
    if (result == FightResult::Won && climbs) return jumpToRival();

    KelControls::showScrollingText(result == FightResult::Won ? "挑战成功！！" : "挑战失败！！");
    creditTao();
    becomeReady();
}

// Zeroes the debt as it pays it, so whichever caller comes first credits the points and the others
// add nothing.
void tianti_Scene::creditTao() {
    if (m_taoDue > 0) addRoleMoney(getRoleID(), EMONEY::TaoPoints, std::exchange(m_taoDue, 0));
}
