// The ending of a battle, the skip button that brings it forward, and the close button that follows it.

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kCommittedDelayMs = 5000;
constexpr int kSkipDelayWithoutVipMs = 10000;
constexpr int kCloseDelayMs = 1000;
constexpr float kButtonFadeSeconds = 0.1f;

void postAfter(int delayMs, const char* name) {
    notifications().postNotificationDelay(name, {}, delayMs);
}

}  // namespace

// Starts the wait for the skip button: 5 seconds to kInstanceCompleted, after which
// onInstanceCompleted adds nothing if the player may skip at once and 10 seconds if not, 15 in
// all.
void BattleScene::reportCommitted() {
    postAfter(kCommittedDelayMs, kInstanceCompleted);
}

bool BattleScene::maySkipAtOnce() {
    return getVipFuncMaxCount(getRoleID(), E_VIP_U::SkipBattle) > 0;
}

void BattleScene::onInstanceCompleted() {
    if (nBattleFrom != Origin::MapButton) postAfter(maySkipAtOnce() ? 0 : kSkipDelayWithoutVipMs, kShowEndButton);
}

// If this comes after onBattleEnd, the button stays hidden, since nothing here undoes its
// setVisible(false).
void BattleScene::onShowEndButtonNotification() {
    Widget& skip = widget("EndButton");
    skip.run(act::fadeIn(kButtonFadeSeconds));
    skip.setTouchable(true);
}

/// The replay goes on behind the ending, but without close-ups, which would carry the close button out of the window.
void BattleScene::onEndImmediatelyReleaseEvent() {
    // Only a turn's close-ups are cut short. In the opening, the layer's shake carries the call to
    // the next step, and stopping it would break the chain. The actions stop before the reset, or
    // they would go on moving the layer.
    if (m_turn) {
        getUILayer().stopActions();
        getUILayer().setPosition({0, 0});
        getUILayer().setScale(1);
    }
    playEnding();
}

void BattleScene::playEnding() {
    m_isEndingShown = true;
    doNewBieGuideAStep(false, GuideStep::CloseStageBattle);
    doNewBieGuideAStep(false, GuideStep::CloseTaskBattle);

    const std::string effect = m_bWin ? "BattleEndVictory" : "BattleEndFail";
    playParticleAndAction(effect + ".plist", effect + ".png", nullptr);
    Sound::playMusicOnce(m_bWin ? g_pConfigData->songs.win : g_pConfigData->songs.lose);
    // The close button follows a second later, through onBattleEnd.
    postAfter(kCloseDelayMs, kBattleEnd);
}

void BattleScene::onBattleEnd() {
    Widget& skip = widget("EndButton");
    skip.setTouchable(false);
    skip.setVisible(false);
    // This can be reached more than once, by a reply or by kBattleEnd, but only one close button
    // is made.
    if (m_closeButton) return;

    m_closeButton = &getUILayer().addChild(make<Button>("zdjm_gb.png", "zdjm_gb_p.png"), kGuideZ);
    m_closeButton->setName("onClose");
    m_closeButton->setPosition(KelUtilities::windowCentre());
    m_closeButton->setOpacity(0);
    m_closeButton->run(act::fadeIn(kButtonFadeSeconds));
    m_closeButton->onRelease({this, &BattleScene::gbClose});
    KelUtilities::autoScale(*m_closeButton);
}
