// What a battle's record does to life, inner force (zhenqi), rage (nuqi) and buffs. Every amount is the server's; the
// screen only keeps what it shows within range.

#include <algorithm>

#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/Battle/NuqiPanel.h"
#include "client/KelData/Controls/FloatingTexts.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Log.h"

using namespace engine;
using BattleSite::sideOf;
using KelUtilities::StringToInt;

namespace {

constexpr int kMaxZhenqi = 100;

/// The names of the widgets that show a side's inner force.
struct ZhenqiGauge {
    const char* bar;
    const char* count;
};

ZhenqiGauge gaugeOf(BattleSideEnum side) {
    if (side == BattleSideEnum::Left) return {"Left_zhenqi_LoadingBar", "Left_zhenqi_CountLabel"};
    return {"Right_zhenqi_LoadingBar", "Right_zhenqi_CountLabel"};
}

/// Wide enough to be negated and added, whatever the record says.
std::int64_t amountOf(const std::string& text) {
    return StringToInt(text);
}

int within(std::int64_t value, int most) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, most));
}

}  // namespace

void BattleScene::doARound(int round) {
    if (round != m_nRoundCounter) return;
    ++m_nRoundCounter;

    for (const Roundrecord& recovery : m_roundData.roundrecord) {
        if (StringToInt(recovery.round) != round || (recovery.side != "left" && recovery.side != "right")) continue;

        const Side side = recovery.side == "left" ? Side::Left : Side::Right;
        int site = BattleSite::firstOf(side);
        for (const std::string& healing : {recovery.ziliao1, recovery.ziliao2, recovery.ziliao3}) {
            updateRecoverHp(StringToInt(healing), site++);
        }
        changeZhenqi(side, amountOf(recovery.recoverzhenqi));
    }
}

void BattleScene::attackerChangeNuqi() {
    const std::int64_t gained = amountOf(m_turn->action.release().recovenuqi);
    const std::int64_t spent = amountOf(m_turn->action.release().expendnuqi);
    if (gained != 0 || spent != 0) changeNuqi(sideOf(m_turn->actor.site()), gained - spent);
}

void BattleScene::aimChangeNuqi(int site) {
    if (const std::int64_t rage = m_turn->action.getDeductNuqi(site)) changeNuqi(sideOf(site), -rage);
}

void BattleScene::onDealAntiHurtAnd_zhenqi() {
    const BattleAction& action = m_turn->action;
    updateDamageHp(action.getAntiHurtCount(action.mainTarget()), action.site());
    updateExpend_zhenqi(action.site());
    updateRecover_zhenqi(action.site());
}

void BattleScene::updateAllStatusInBesiteAcation(int target) {
    const BattleAction& action = m_turn->action;
    chargeLosses(action.site());
    chargeLosses(target);
    updateRecoverHp(action.getXiXueCount(target), action.site());
    updateRecoverHp(action.getRecoverHp(target), target);
    updateBuffersStatus(action.site());
    updateBuffersStatus(target);
    updateDeduct_zhenqi(target);
}

/// The actor's own hit record comes up with each of its targets, but counts once.
void BattleScene::chargeLosses(int site) {
    if (m_turn->charged[site]) return;
    m_turn->charged.set(site);

    updateDamageHp(m_turn->action.getHurtCount(site), site);
    aimChangeNuqi(site);
}

/// A fighter that has fallen has nothing left to lose, and shows no number for it.
void BattleScene::updateDamageHp(int amount, int site) {
    Combatant* fighter = fighterAt(site);
    if (!fighter || amount < 1 || fighter->m_battleNode.nHp <= 0) return;

    showDamageNumber(amount, *fighter);
    fighter->takeDamage(amount);
}

void BattleScene::showDamageNumber(int amount, const Combatant& fighter) {
    const BattleAction& action = m_turn->action;
    const auto numbers =
        action.isMultiAttack(fighter.site()) ? std::vector{amount / 2, amount / 2} : std::vector{amount};
    KelControls::showFloatText(fighter.numbersSpot(), numbers,
                               {.crit = action.isCritAttack(fighter.site()), .upright = fighter.facesLeft()});
}

/// A fighter that has fallen stays down, whatever healing a record may give it.
void BattleScene::updateRecoverHp(int amount, int site) {
    Combatant* fighter = fighterAt(site);
    if (!fighter || amount < 1 || fighter->m_battleNode.nHp <= 0) return;

    KelControls::showFloatText(fighter->numbersSpot(), amount,
                               {.kind = KelControls::FloatKind::Heal, .upright = fighter->facesLeft()});
    fighter->heal(amount);
}

void BattleScene::updateBuffersStatus(int site) {
    if (Combatant* fighter = fighterAt(site)) fighter->setBuffers(m_turn->action.getBuffersInThisAction(site));
}

void BattleScene::updateDeduct_zhenqi(int site) {
    if (const int drained = m_turn->action.getDeduct_zhenqi(site); drained > 0) changeZhenqi(sideOf(site), -drained);
}

void BattleScene::updateExpend_zhenqi(int site) {
    const std::string& spent = m_turn->action.release().expendzhenqi;
    const LoadingBar& bar = loadingBar(gaugeOf(sideOf(site)).bar);
    KEL_LOG("current zhenqi:%d, nExpend_zhenqi:%d", bar.percent(), StringToInt(spent));
    changeZhenqi(sideOf(site), -amountOf(spent));
    KEL_LOG("after expend:%d", bar.percent());
}

void BattleScene::updateRecover_zhenqi(int site) {
    changeZhenqi(sideOf(site), amountOf(m_turn->action.release().recovezhenqi));
}

/// A side's inner force is kept nowhere but in its bar.
void BattleScene::changeZhenqi(Side side, std::int64_t change) {
    LoadingBar& bar = loadingBar(gaugeOf(side).bar);
    bar.setPercent(within(bar.percent() + change, kMaxZhenqi));
    label(gaugeOf(side).count).setText(format("%d/%d", bar.percent(), kMaxZhenqi));
}

void BattleScene::changeNuqi(Side side, std::int64_t change) {
    int& rage = side == Side::Left ? m_nLeftNuqi : m_nRightNuqi;
    rage = within(rage + change, NuqiPanel::kMaxNuqi);
    refreshNuqiPanel(side);
}

void BattleScene::refreshNuqiPanel(Side side) {
    NuqiPanel* panel = side == Side::Left ? m_pLeftNuqiPanel : m_pRightNuqiPanel;
    if (panel) panel->show(side == Side::Left ? m_nLeftNuqi : m_nRightNuqi);
}
