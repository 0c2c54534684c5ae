/*
 * Drives the endless challenge screen from taps to server replies. A tap on a monster marks the
 * screen busy and sends a request; onProcessNetworkData hands the reply to its handler, which
 * stores the new data, updates the figures and then typically frees the screen or asks for the
 * next stage. The busy state in m_actionStatus keeps a second tap on a monster from starting a
 * request before the first has ended. Records and figures are kept in two separate lists, so a
 * position is looked up through recordAt before its figure is touched.
 */
#include "client/Classes/Scenes/Endless/EndlessChallengesScene.h"

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr int kRefreshCountDown = 0;
constexpr int kSkipVipLevel = 5;
constexpr char kSkipBox[] = "IgnoreBattleCheckBox";

/// The server counts the monsters from 1.
int positionOf(const ResponseData& reply) {
    // Zero or less gives -1, which recordAt turns into null; 3 gives position 2.
    return std::max(reply.number(2), 0) - 1;
}

void collectItem(const ResponseData& reply) {
    const int itemId = reply.number(3);
    const int count = reply.number(4);
    if (itemId == 0) return;
    bag().addItems(itemId, count);
    dlgOpenBox(format("%d,%d", itemId, count));
    Controls::playOpenBox();
}

}  // namespace

EndlessChallengesScene::EndlessChallengesScene() : BaseScene{"EndlessChallenges.json", Build::InBackground} {
    notifications().addObserver({this, &EndlessChallengesScene::onAttackCompletedNotification}, kAttackCompleted);
}

EndlessChallengesScene::~EndlessChallengesScene() {
    unloadModels();
}

void EndlessChallengesScene::childCreator() {
    button("poisonButton").onRelease({this, &EndlessChallengesScene::onPoisonButton});
    button("rankButton").onRelease({this, &EndlessChallengesScene::onRankButton});
    button("rankButton").setTag(0);
    buildStageView();
    startCountDowns(kStopped, kStopped);
    getData({GetEndlessChallengeInfo});
    addArmatureFileInfo("jianguang");

    const bool maySkip = getVipLv() >= kSkipVipLevel;
    // Below the level a saved choice to skip battles is dropped, since onChallenged looks at this
    // value alone.
    if (!maySkip) g_pConfigData->vipConfig.endlessIgnore = 0;
    widget("IgnoreBattleLabel").setVisible(maySkip);
    CheckBox& skip = checkBox(kSkipBox);
    skip.setVisible(maySkip);
    skip.setSelected(g_pConfigData->vipConfig.endlessIgnore != 0);
    skip.onRelease({this, &EndlessChallengesScene::onIgnoreBattle});

    schedule({this, &EndlessChallengesScene::updateRoleStatusSchedule});
    becomeReady();
}

void EndlessChallengesScene::onEnter() {
    // Until the first info reply clears the flag, the request made in childCreator brings the
    // countdowns; later entries refresh them alone.
    if (!m_bFirstEnter) getData({GetEndlessChallengeCountDown});
    BaseScene::onEnter();
}

void EndlessChallengesScene::afterCountDown(int index, float) {
    if (index == kRefreshCountDown && !isBusy()) getData({GetEndlessChallengeInfo});
}

// Taps

void EndlessChallengesScene::onPoisonButton() {
    if (!isBusy()) setPoisonMode(!m_isPoisonMode);
}

void EndlessChallengesScene::setPoisonMode(bool on) {
    m_isPoisonMode = on;
    button("poisonButton").setPressedLook(on);
    m_overlay->setVisible(on);
    for (int position = 0; const auto& monster : m_pMonsterWidgets) {
        // With the mode off the first test fails for all figures, so the same loop hides the
        // gourds again.
        const auto* record = recordAt(position++);
        monster->showGourd(on && record && record->killed != 1);
    }
}

void EndlessChallengesScene::onMonsterPush(int position) {
    const auto* record = recordAt(position);
    if (isBusy() || !record) return;

    EndlessMonster& monster = *m_pMonsterWidgets[position];
    if (record->killed == 1 || record->rec == 1) return monster.showRewardPressed(true);
    if (monster.armature().hasModel()) monster.armature().play(kPressedMovement);
}

void EndlessChallengesScene::onMonsterRelease(int position) {
    const auto* record = recordAt(position);
    if (isBusy() || !record) return;

    EndlessMonster& monster = *m_pMonsterWidgets[position];
    if (record->killed == 1) {
        monster.showRewardPressed(false);
        if (m_isPoisonMode || record->rec == 1) return;
        // Set before the request goes out, so that further taps are ignored until becomeReady.
        m_actionStatus = BUSY;
        return getData({GetEndlessChallengeMonsterReward, position + 1});
    }

    if (monster.armature().hasModel()) monster.armature().play(kIdleMovement);
    // The role does not walk back: with position 2 beaten last, a tap on 1 is refused. Zero also
    // stands for no victory yet, so it refuses nothing.
    if (m_lastDefeated != 0 && m_lastDefeated >= position) return KelControls::showScrollingText("大侠一去不回头！");

    m_actionStatus = BUSY;
    if (!m_isPoisonMode || record->rec == 1) return getData({PostEndlessChallenge, position + 1});

    // The request waits for the poison's callback. If a change of stage has begun by then it is
    // dropped, because the position would count against another stage.
    monster.poison([this, position] {
        if (!m_isChangingStage) getData({PostEndlessChallengeDemotion, position + 1});
    });
    Sound::playEffect(g_pConfigData->songs.demotion);
}

void EndlessChallengesScene::onIgnoreBattle() {
    // The box toggles after this.
    CheckBox& skip = checkBox(kSkipBox);
    if (getVipLv() < kSkipVipLevel) {
        // Selected now becomes unselected once the box toggles, so the refused box ends up empty.
        skip.setSelected(true);
        return KelControls::showScrollingText("抱歉，VIP5开启此功能。");
    }
    // The old state is read here, so a box that is still selected is about to be cleared and
    // stores 0.
    g_pConfigData->vipConfig.endlessIgnore = skip.isSelected() ? 0 : 1;
    KelControls::writeConfigData();
}

// Replies

void EndlessChallengesScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    removeLoadingLayer();
    // A failure without a result text is not treated as refused and goes on to its handler.
    if (!reply.succeeded() && !reply.result.empty()) return onRefused(reply);

    switch (reply.code()) {
        case GetEndlessChallengeInfo: return onInfo(reply);
        case PostEndlessChallenge: return onChallenged(reply);
        case PostEndlessChallengeDemotion: return onPoisoned(reply);
        case GetEndlessChallengeMonsterReward: return onMonsterReward(reply);
        case GetEndlessChallengeStageReward: return onStageReward(reply);
        case GetEndlessChallengeCountDown: return startCountDowns(reply.number(1), reply.number(2));
        default: return becomeReady();
    }
}

void EndlessChallengesScene::onRefused(const ResponseData& reply) {
    KEL_LOG("request error!");
    ShowExcepMessage(reply.errorCode());
    becomeReady();
    for (const auto& monster : m_pMonsterWidgets) monster->revertPoison();
}

void EndlessChallengesScene::onInfo(const ResponseData& reply) {
    // The first reply is shown in place; a later one replaces the stage only if its number 1 is 1,
    // and then the new stage scrolls in.
    if (std::exchange(m_bFirstEnter, false)) {
        m_pInfoData = StageData{reply.getParamStr(1)};
        updateArmaturePanels();
    } else if (reply.number(1) == 1) {
        showNextStage(reply.getParamStr(1));
    }
    becomeReady();
    startCountDowns(reply.number(2), reply.number(3));
    updateStageReward();
    updateRankInfo();
}

void EndlessChallengesScene::onChallenged(const ResponseData& reply) {
    const int position = positionOf(reply);
    // This points into m_pInfoData, so it must not be used after takeStage replaces the data.
    const auto* record = recordAt(position);
    if (record && g_pConfigData->vipConfig.endlessIgnore == 0) {
        const auto battle =
            make<BattleScene>(reply.number(4), BattleScene::FightMode::Replay, BattleScene::Origin::Other);
        battle->setEnemy(ToString(record->lv), record->name, ToString(record->combatCapacity));
        battle->runThisScene();
    }

    if (reply.number(3) == 1) {
        takeStage(reply);
        // The screen stays busy during the walk; onRewardPopped frees it at the end.
        movingRole(position);
    } else {
        KelControls::showScrollingText("挑战失败！");
        m_isStageFinished = reply.number(1) != 0;
        goOn();
    }
    startCountDown(label("challengeCountDownLabel"), reply.number(5));
}

void EndlessChallengesScene::onPoisoned(const ResponseData& reply) {
    reduceRoleMoney(getRoleID(), static_cast<EMONEY>(reply.number(4)), reply.number(3));
    KelControls::showScrollingText("等级-1");
    // Taken before the lookup, so that the captions show the lowered level.
    takeStage(reply);

    const int position = positionOf(reply);
    if (const auto* record = recordAt(position)) {
        m_pMonsterWidgets[position]->revertPoison();
        m_pMonsterWidgets[position]->updateCaptions(*record);
    }
    goOn();
}

void EndlessChallengesScene::onMonsterReward(const ResponseData& reply) {
    takeStage(reply);
    collectItem(reply);

    const int position = positionOf(reply);
    const auto* record = recordAt(position);
    if (record && record->killed != 0) m_pMonsterWidgets[position]->showRewardCollected();
    goOn();
}

void EndlessChallengesScene::onStageReward(const ResponseData& reply) {
    takeStage(reply);
    collectItem(reply);
    // The server is at the next stage already, and the scroll must not end with this reward still on offer.
    if (m_isChangingStage) m_nextStage.role = m_pInfoData.role;
    goOn();
}

// Shared by the replies to a challenge won, a poisoning and both kinds of reward. It swaps the
// records but leaves the figures as they are.
void EndlessChallengesScene::takeStage(const ResponseData& reply) {
    m_pInfoData = StageData{reply.getParamStr(1)};
    m_isStageFinished = reply.number(1) != 0;
    updateStageReward();
    updateRankInfo();
}

void EndlessChallengesScene::startCountDowns(int refreshSeconds, int challengeSeconds) {
    startCountDown(label("countDownLabel"), refreshSeconds);
    startCountDown(label("challengeCountDownLabel"), challengeSeconds);
}

// State

void EndlessChallengesScene::becomeReady() {
    if (!m_isChangingStage) m_actionStatus = WAITING;
}

void EndlessChallengesScene::goOn() {
    // The screen is not freed here; onInfo does that when the reply comes.
    if (m_isStageFinished) return getData({GetEndlessChallengeInfo});
    becomeReady();
}

const EndlessMonster::Record* EndlessChallengesScene::recordAt(int position) const {
    // The lists can differ in length, so the shorter one sets the limit. std::ssize is signed,
    // which lets a position of -1 compare correctly.
    const auto count = std::min(std::ssize(m_pInfoData.monsters), std::ssize(m_pMonsterWidgets));
    return position >= 0 && position < count ? &m_pInfoData.monsters[position] : nullptr;
}

void EndlessChallengesScene::unloadModels() const {
    for (const auto& monster : m_pInfoData.monsters) removeArmature(monster.model);
}
