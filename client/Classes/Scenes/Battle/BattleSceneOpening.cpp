// The opening of a battle: a chain of steps, each timed by its entry in the settings.

#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/Battle/BattleSetup.h"
#include "client/Classes/Scenes/Battle/NuqiPanel.h"
#include "client/Classes/Scenes/Battle/ShakeAction.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace KelUtilities;

namespace {

// The order is the order of play: goOnAfter posts the current number plus one, and the same number
// picks the step's entry in the settings. A step put in between shifts both.
enum Step : int {
    PartCovers,
    DropEmblem,
    Shake,
    SlideInGauges,
    ShowShenbing,
    RunIn,
    LeapIn,
    ShowSkip,
    CallToArms,
    Begin
};

constexpr Vec2 kCoverTravel{0, 360};
constexpr float kEmblemStartScale = 20;
constexpr float kShakeStrength = 25;
constexpr Vec2 kRoundPanelPlace{170, 600};
constexpr Vec2 kLeftZhenqiPlace{0, 0};
constexpr Vec2 kRightZhenqiPlace{810, 0};
constexpr float kAnnounceSeconds = 0.8f;

// A negative time counts as 0, and 1500 becomes 1.5.
float seconds(int milliseconds) {
    return static_cast<float>(std::max(milliseconds, 0)) / 1000;
}

// Stores the home position in the node and returns it as the goal of the move, so the node already
// holds it while the figure is still on its way.
Vec2 bringHome(BattleArmatureWidget& combatant) {
    return combatant.m_battleNode.ptPosition = BattleSetup::homeOf(combatant.site());
}

void onBattleAnimation(Widget& effect) {
    effect.setVisible(false);
}

}  // namespace

void BattleScene::doBattleReadyAnimation() {
    Widget& emblem = widget("TopRoundImageView");
    emblem.setOpacity(0);
    emblem.setScale(kEmblemStartScale);

    const settings::ReadyAnimation times = BattleSetup::openingStep(PartCovers);
    const auto part = [](int time, Vec2 way) {
        return act::sequence(act::moveBy(seconds(time), autoPoint(way)), act::hide());
    };
    widget("TopPanel").run(part(times.time1, kCoverTravel));
    // Only the bottom cover leads on to the next step, so time2 decides when the emblem drops,
    // even if the top cover is still moving.
    widget("BottomPanel").run(thenStep(part(times.time2, -kCoverTravel), DropEmblem));
    KelNotificationQueue::sharedNotificationQueue().addObserver({this, &BattleScene::onSequenceCompleted},
                                                                kSequenceCompleted);
}

// Calls onSequenceCompleted directly when the action is over, without the notification queue.
// Steps that end with goOnAfter take the queue instead.
Ref<Action> BattleScene::thenStep(Ref<Action> action, int step) {
    return act::sequence(std::move(action), act::call({this, [this, step] { onSequenceCompleted(ToString(step)); }}));
}

void BattleScene::onSequenceCompleted(const std::string& text) {
    const int step = StringToInt(text);
    // PartCovers is left out because doBattleReadyAnimation plays it itself.
    if (step < DropEmblem || step > Begin) return;

    const float first = seconds(BattleSetup::openingStep(step).time1);
    const float second = seconds(BattleSetup::openingStep(step).time2);
    KelNotificationQueue& notifications = KelNotificationQueue::sharedNotificationQueue();
    // Counts from the start of the step and not from the end of its animations, so steps can
    // overlap. With a time1 of 600, ShowShenbing posts RunIn after 300 milliseconds, halfway
    // through the fade.
    const auto goOnAfter = [&](float wait) {
        notifications.postNotificationDelay(kSequenceCompleted, ToString(step + 1), static_cast<int>(wait * 1000));
    };

    switch (step) {
        case DropEmblem:
            return widget("TopRoundImageView")
                .run(thenStep(act::spawn(act::scaleTo(first, windowFactors()), act::fadeIn(second)), Shake));
        case Shake: return getUILayer().run(thenStep(ShakeAction::create(first, kShakeStrength), SlideInGauges));
        case SlideInGauges: return slideInGauges(first);
        case ShowShenbing: fadeInShenbing(first); return goOnAfter(first / 2);
        case RunIn: runFightersIn(first); return goOnAfter(first / 2);
        // The sum matches the jump and the move home in leapBeastsIn, which last time1 and time2,
        // so the skip button waits until the beasts stand in place.
        case LeapIn: leapBeastsIn(); return goOnAfter(first + second);
        case ShowSkip: showSkipAndRage(first); return goOnAfter(first);
        case CallToArms: announceStart(); return goOnAfter(kAnnounceSeconds);
        // The chain ends here: no further step is posted, and the scene is marked as waiting.
        case Begin: notifications.removeObserver(this, kSequenceCompleted); m_actionStatus = WAITING;
    }
}

void BattleScene::slideInGauges(float seconds) {
    const auto slideTo = [seconds](Vec2 place) {
        return act::easeExponentialOut(act::moveTo(seconds, autoPoint(place)));
    };
    widget("Left_zhenqi_Panel").run(slideTo(kLeftZhenqiPlace));
    widget("Right_zhenqi_Panel").run(slideTo(kRightZhenqiPlace));
    // The three slides last equally long, so one of them is enough to carry the next step.
    widget("RoundPanel").run(thenStep(slideTo(kRoundPanelPlace), ShowShenbing));
}

void BattleScene::fadeInShenbing(float seconds) {
    for (Combatant* combatant : m_pBattleWidget) {
        if (combatant && BattleSite::isShenbing(combatant->site()))
            combatant->getArmaturePtr()->run(act::fadeIn(seconds));
    }
}

// Beasts are left out, as they come in with the next step. That step begins at half of this time,
// but the easing has by then brought the fighters about 97 per cent of the way home, so switching
// them to Waiting hardly shows.
void BattleScene::runFightersIn(float seconds) {
    for (Combatant* combatant : m_pBattleWidget) {
        if (!combatant) continue;
        if (BattleSite::isShenbing(combatant->site())) {
            combatant->getArmaturePtr()->play(BattleMovement::Waiting);
        } else if (BattleSite::isFighter(combatant->site())) {
            combatant->getArmaturePtr()->play(BattleMovement::MoveForward);
            combatant->run(act::easeExponentialOut(act::moveTo(seconds, bringHome(*combatant))));
        }
    }
}

void BattleScene::leapBeastsIn() {
    const settings::ReadyAnimation leap = BattleSetup::openingStep(LeapIn);
    for (Combatant* combatant : m_pBattleWidget) {
        if (!combatant) continue;
        if (BattleSite::isFighter(combatant->site())) {
            combatant->getArmaturePtr()->play(BattleMovement::Waiting);
        } else if (BattleSite::isBeast(combatant->site())) {
            const bool isEnemy = BattleSite::isEnemySide(combatant->site());
            const Vec2 landing = isEnemy ? Vec2{leap.posXRight, leap.posYRight} : Vec2{leap.posXLeft, leap.posYLeft};
            // The height is a length and not a point, so it is scaled by the window's vertical
            // factor alone, while the landing goes through autoPoint.
            const float height = static_cast<float>(isEnemy ? leap.heightRight : leap.heightLeft) * windowFactors().y;
            combatant->run(act::sequence(act::jumpTo(seconds(leap.time1), autoPoint(landing), height),
                                         act::moveTo(seconds(leap.time2), bringHome(*combatant))));
        }
    }
}

void BattleScene::showSkipAndRage(float seconds) {
    // For the other origins the button waits for onInstanceCompleted. Here it only fades in;
    // announceStart makes it touchable one step later, when the fade has had its time.
    if (nBattleFrom == Origin::MapButton && maySkipAtOnce()) widget("EndButton").run(act::fadeIn(seconds));
    for (NuqiPanel* rage : {m_pLeftNuqiPanel, m_pRightNuqiPanel}) {
        if (rage) rage->setVisible(true);
    }
}

void BattleScene::announceStart() {
    if (nBattleFrom == Origin::MapButton && maySkipAtOnce()) widget("EndButton").setTouchable(true);
    // The callback hides the effect again, so that it does not stay over the fight.
    playParticleAndAction("BattleReadyStart.plist", "BattleReadyStart.png", onBattleAnimation);
}
