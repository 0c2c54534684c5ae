// The replay of a battle, one action at a time. An action is a chain of movements, each started by the end of the one
// before: the actor comes forward and strikes, its targets react, and the actor goes back when its blow ends or, for a
// blow with an effect and for a beast, when a target's reaction ends.

#include <algorithm>
#include <cmath>

#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/Battle/BattleSetup.h"
#include "client/KelData/Controls/FloatingTexts.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Numbers.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace KelUtilities;
using namespace BattleMovement;
using namespace BattleSite;

namespace {

constexpr int kActingZ = 80;
constexpr int kPerformingFigureZ = 60;
constexpr int kBeastFigureZ = 50;
constexpr int kShenbingFigureZ = 40;

constexpr float kWalkSeconds = 0.5f;
/// How much of its target's width, at the target's scale, a fighter stops short of it.
constexpr double kReach = 3.0 * 0.25;
constexpr float kBackdropFadeSeconds = 2;
constexpr int kLastHitSound = 2;

constexpr float kBeastCharge = 150;
constexpr Vec2 kBeastSkillPlace{0, 360};
constexpr float kCloseUpScale = 2;
constexpr float kCloseUpSeconds = 1.5f;
constexpr float kZoomOutSeconds = 0.3f;
/// Where in the window the beast stands during its close-up.
constexpr Vec2 kCloseUpFooting{640, 190};

constexpr float kFlightSeconds = 1;
constexpr Vec2 kShenbingHoverPlace{640, 532};
constexpr float kShenbingTurn = 100;
constexpr float kShenbingScale = 1.5f;

bool isDyingFromHp(const BattleArmatureWidget& combatant) {
    return isFighter(combatant.site()) && combatant.m_battleNode.nHp <= 0;
}

void setArmatureWaiting(BattleArmatureWidget& combatant) {
    combatant.m_battleNode.bBusy = false;
}

void finishActing(BattleArmatureWidget& actor) {
    if (isDyingFromHp(actor)) {
        actor.getArmaturePtr()->play(Dying, Loop::Once);
    } else {
        actor.getArmaturePtr()->play(Waiting);
    }
    setArmatureWaiting(actor);
}

/// A beast keeps its size, while a fighter takes back its own from that of its target.
void walkHome(BattleArmatureWidget& actor) {
    actor.stopActions();
    actor.run(act::moveTo(kWalkSeconds, actor.m_battleNode.ptPosition));
    if (!isBeast(actor.site())) {
        actor.getArmaturePtr()->run(act::scaleTo(kWalkSeconds, actor.facing(actor.m_battleNode.fScale)));
    }
    actor.getArmaturePtr()->play(MoveBackward);
}

Ref<Action> flight(Vec2 place, float angle, float scale) {
    return act::spawn(act::moveTo(kFlightSeconds, place), act::rotateTo(kFlightSeconds, angle),
                      act::scaleTo(kFlightSeconds, scale));
}

void flyHome(BattleArmatureWidget& shenbing) {
    shenbing.setPosition(autoPoint(kShenbingHoverPlace));
    shenbing.run(flight(shenbing.m_battleNode.ptPosition, 0, 1));
    shenbing.getArmaturePtr()->setScale(shenbing.facing(shenbing.m_battleNode.fScale));
    shenbing.getArmaturePtr()->play(MoveBackward);
}

/// Where the enlarged field lies during a beast's close-up: grown about its middle, and panned no further than its
/// edge.
Vec2 closeUpPosition(const BattleArmatureWidget& beast) {
    const float width = beast.getArmaturePtr()->size().width;
    const float pan = isEnemySide(beast.site()) ? 2 * width - kLayoutSize.width : beast.m_battleNode.ptTarget.x + width;
    const Vec2 slack = windowCentre() * (kCloseUpScale - 1);
    return Vec2{std::clamp(autoPoint(pan, 0).x, -slack.x, slack.x), 0} - slack;
}

Ref<Action> zoom(float seconds, Vec2 position, float scale) {
    return act::spawn(act::moveTo(seconds, position), act::scaleTo(seconds, scale));
}

void performBefore(ImageView& backdrop, BattleArmatureWidget& performer, Vec2 place) {
    performer.stopActions();
    performer.setPosition(place);
    performer.getArmaturePtr()->parent()->setZ(kPerformingFigureZ);
    performer.getArmaturePtr()->play(SkillAttacking);
    backdrop.setVisible(true);
    backdrop.stopActions();
    backdrop.run(act::fadeOut(kBackdropFadeSeconds));
}

void playHitSound() {
    const std::vector<settings::Attack>& sounds = g_pConfigData->songs.attacks;
    if (!Sound::isOn() || sounds.empty()) return;

    const int pick = std::min<int>(rangedRand(0, kLastHitSound), std::ssize(sounds) - 1);
    KEL_LOG("Rand:%d", pick);
    Sound::playEffect(sounds[pick].attack);
}

void battleSkillEvent(Armature& effect, MovementEvent event, const std::string&) {
    if (event == MovementEvent::Start) return;
    effect.stop();
    effect.setVisible(false);
}

void initAarmatureAndPlayOnce(const std::string& model, Armature& slot, BattleSideEnum side, Vec2 place) {
    if (!modelExists(model) || !slot.setModel(addArmatureFileInfo(model))) return;

    const bool mirrored = side == BattleSideEnum::Right && g_isNeedFlipSkill(model);
    slot.setScale(windowFactors() * Vec2{mirrored ? -1 : 1, 1});
    slot.setPosition(autoPoint(place));
    // A fighter's slot lies low among its parts until it shows an effect, which then covers its neighbours.
    slot.setZ(kActingZ);
    slot.parent()->setZ(kActingZ);
    slot.setVisible(true);
    slot.onMovement(battleSkillEvent);
    slot.play(kIdleMovement, Loop::Once);
}

}  // namespace

// Starting an action

void BattleScene::startActionsSchedule() {
    if (m_actionStatus != WAITING || !isAllArmatureWaiting()) return;
    if (!std::exchange(m_bFirstStep, false)) {
        if (m_nActionStep == m_nActionCount) return;
        ++m_nActionStep;
        KEL_LOG("m_nActionStep++: %d", static_cast<int>(m_nActionStep));
    }

    m_turn.reset();
    if (m_nActionStep < m_nActionCount) {
        const BattleAction action{m_skillData.skillrelease, m_befireData.befirerecord, m_nActionStep};
        doARound(action.round());
        doABattleOnce(action);
    } else if (!m_closeButton) {
        playEnding();
    }
}

bool BattleScene::isAllArmatureWaiting() const {
    return std::ranges::none_of(m_pBattleWidget, [](const Combatant* one) { return one && one->m_battleNode.bBusy; });
}

void BattleScene::doABattleOnce(const BattleAction& action) {
    label("RoundCountLabel").setText(action.release().round + " / " + ToString(m_nRoundTotal));
    Combatant* actor = combatantAt(action.site());
    if (!actor) return;

    m_turn.emplace(Turn{action, *actor, action.getMultiRoleUnderAttackPosition()});
    std::erase_if(m_turn->targets, [this](int site) { return !fighterAt(site); });
    actor->m_battleNode.bBusy = true;
    attackerChangeNuqi();

    if (isBeast(actor->site())) return startBeast();
    if (isShenbing(actor->site())) return startShenbing();
    startFighter();
}

void BattleScene::startFighter() {
    Combatant& actor = m_turn->actor;
    const int skill = m_turn->action.skillId();
    actor.callOut(getSkillName(skill));
    if (getSkillDistanceType(skill) == SkillDistance::Ranged)
        return actor.getArmaturePtr()->play(SkillAttacking, Loop::Once);

    const Combatant* target = fighterAt(m_turn->action.mainTarget());
    if (!target) return actor.getArmaturePtr()->play(Attacking, Loop::Once);

    const BattleNodeClass& aim = target->m_battleNode;
    const int reach = static_cast<int>(target->getArmaturePtr()->size().width * aim.fScale * kReach);
    // A fighter on the left is met from its right.
    const int gap = isEnemySide(target->site()) ? reach : -reach;
    actor.setZ(target->z() + 1);
    actor.run(act::moveTo(kWalkSeconds, aim.ptPosition - Vec2{gap, 0}));
    actor.getArmaturePtr()->run(act::scaleTo(kWalkSeconds, actor.facing(aim.fScale)));
    KEL_LOG("else MoveForward nSite:%d, nBesite:%d", actor.site(), target->site());
    actor.getArmaturePtr()->play(MoveForward);
}

void BattleScene::startBeast() {
    Combatant& beast = m_turn->actor;
    BattleNodeClass& node = beast.m_battleNode;
    // The charge is a whole number of the window's units.
    const float charge = std::trunc(autoPoint(kBeastCharge, 0).x);
    node.ptTarget = node.ptPosition - Vec2{charge * getOwnScaleSide(beast.site()), 0};
    beast.addParticles("CloudPlus.plist", isEnemySide(beast.site()));
    if (!m_isEndingShown) {
        getUILayer().run(act::sequence(zoom(kWalkSeconds, closeUpPosition(beast), kCloseUpScale),
                                       act::delay(kCloseUpSeconds), zoom(kZoomOutSeconds, {0, 0}, 1)));
    }
    beast.setZ(kActingZ);
    beast.run(act::moveTo(kWalkSeconds, node.ptTarget));
    beast.getArmaturePtr()->play(MoveForward);
}

void BattleScene::startShenbing() {
    Combatant& shenbing = m_turn->actor;
    const float angle = -kShenbingTurn * getOwnScaleSide(shenbing.site());
    shenbing.setZ(kActingZ);
    shenbing.run(flight(autoPoint(kShenbingHoverPlace), angle, kShenbingScale));
    shenbing.getArmaturePtr()->play(MoveForward);
}

// The chain of movements

void BattleScene::onBattleWidgetEvent(Armature& armature, MovementEvent event, const std::string& movement) {
    if (m_actionStatus != WAITING || !m_turn) return;
    if (event == MovementEvent::Start) return onMovementStarted(movement);
    // Whether a movement loops is up to its model, so the end of a pass counts as its end.
    onMovementEnded(*combatantAt(armature.nodeTag()), movement);
}

void BattleScene::onMovementStarted(const std::string& movement) {
    Combatant& actor = m_turn->actor;
    const BattleNodeClass& node = actor.m_battleNode;
    if (movement == MoveBackward) return actor.setZ(node.nZOrder);
    if (movement != Attacking && movement != SkillAttacking) return;

    onDealAntiHurtAnd_zhenqi();
    if (!isFighter(actor.site())) return Sound::playEffect(g_pConfigData->songs.animal);
    postHits(movement == Attacking ? node.attack_reach_ms : node.skill_attack_reach_ms);
}

void BattleScene::onMovementEnded(Combatant& combatant, const std::string& movement) {
    if (movement == MoveForward) {
        onActorArrived();
    } else if (movement == Attacking) {
        onBlowEnded();
    } else if (movement == SkillAttacking) {
        onSkillEnded(combatant);
    } else if (movement == MoveBackward) {
        finishActing(combatant);
    } else if (movement == Evading) {
        updateBuffersStatus(m_turn->action.mainTarget());
        onReactionEnded(combatant, movement);
    } else if (movement == UnderAttacking || movement == Recovering) {
        onReactionEnded(combatant, movement);
    } else if (movement == Dying) {
        combatant.getArmaturePtr()->play(Death);
        setArmatureWaiting(combatant);
    }
}

void BattleScene::onActorArrived() {
    Combatant& actor = m_turn->actor;
    Armature& figure = *actor.getArmaturePtr();
    if (isBeast(actor.site())) {
        performBefore(*m_pBeastBackdrop, actor, autoPoint(kBeastSkillPlace));
        placeBeastFigure(actor);
    } else if (isShenbing(actor.site())) {
        if (!isEnemySide(actor.site())) figure.setScale(figure.scale() * Vec2{1, -1});
        performBefore(*m_pShenbingBackdrop, actor, windowCentre());
    } else {
        KEL_LOG("else //Attacking");
        figure.play(Attacking, Loop::Once);
    }
}

/// A plain blow ends the action for its actor. One with an effect waits for a target's reaction, and with nobody to
/// react, for nothing.
void BattleScene::onBlowEnded() {
    if (!m_turn->action.isSkillEffect() || m_turn->targets.empty()) returnActor();
}

/// The place where a beast performs lies outside its close-up, so its figure is drawn away from it: in the close-up,
/// or where the beast charged to when the ending has done away with the close-up.
void BattleScene::placeBeastFigure(Combatant& beast) {
    const Vec2 drawnAt = m_isEndingShown ? beast.m_battleNode.ptTarget
                                         : (autoPoint(kCloseUpFooting) - closeUpPosition(beast)) / kCloseUpScale;
    beast.getArmaturePtr()->setPosition(drawnAt - beast.position());
}

void BattleScene::onSkillEnded(Combatant& performer) {
    Combatant& actor = m_turn->actor;
    if (isShenbing(actor.site())) {
        for (const int target : m_turn->targets) {
            updateBuffersStatus(target);
            fighterAt(target)->addParticles("buffer.plist");
        }
        return returnActor();
    }
    if (isFighter(actor.site())) {
        m_turn->isActorReturning = true;
        return finishActing(performer);
    }

    actor.setPosition(actor.m_battleNode.ptTarget);
    actor.getArmaturePtr()->setPosition({0, 0});
    actor.getArmaturePtr()->play(Waiting);
    for (const int target : m_turn->targets) updateBuffersStatus(target);
    postHits(0);
    if (m_turn->targets.empty()) returnActor();
}

void BattleScene::onReactionEnded(Combatant& target, const std::string& reaction) {
    if (isDyingInThisAction(target)) {
        target.getArmaturePtr()->play(Dying, Loop::Once);
    } else {
        target.getArmaturePtr()->play(Waiting);
        setArmatureWaiting(target);
    }

    const int actor = m_turn->actor.site();
    if (isBeast(actor)) target.getArmaturePtr()->parent()->setZ(kBeastFigureZ);
    // A healer that has not walked up to its patient has already gone back to waiting.
    const bool hasWalked = getSkillDistanceType(m_turn->action.skillId()) == SkillDistance::Melee;
    if (reaction == Recovering && !isBeast(actor) && !hasWalked) return;
    returnActor();
}

bool BattleScene::isDyingInThisAction(const Combatant& target) const {
    return m_turn->action.hitOn(target.site()) && isDyingFromHp(target);
}

/// Once an actor is on its way back, a later reaction to its action does not start the way again.
void BattleScene::returnActor() {
    if (std::exchange(m_turn->isActorReturning, true)) return;

    Combatant& actor = m_turn->actor;
    // An actor that was its own target has just been set free.
    actor.m_battleNode.bBusy = true;
    if (isBeast(actor.site())) {
        m_pBeastBackdrop->setVisible(false);
        walkHome(actor);
    } else if (isShenbing(actor.site())) {
        m_pShenbingBackdrop->setVisible(false);
        actor.getArmaturePtr()->parent()->setZ(kShenbingFigureZ);
        flyHome(actor);
    } else if (getSkillDistanceType(m_turn->action.skillId()) == SkillDistance::Ranged) {
        finishActing(actor);
    } else {
        KEL_LOG("stopAllActions and Moveback, nSite:%d", actor.site());
        walkHome(actor);
    }
}

// Hits

void BattleScene::postHits(int delayMs) {
    for (const int target : m_turn->targets) {
        KEL_LOG("*vecIter:%d,  m_pBattleWidget[*vecIter]->m_battleNode.attack_reach_ms:%d, nSite: %d", target, delayMs,
                m_turn->actor.site());
        notifications().postNotificationDelay(kHit, ToString(target), delayMs);
    }
}

/// Null for a hit that the battle before this one left in the queue.
BattleScene::Combatant* BattleScene::targetNamed(const std::string& site) const {
    const int target = StringToInt(site);
    return m_turn && std::ranges::count(m_turn->targets, target) > 0 ? fighterAt(target) : nullptr;
}

void BattleScene::onDealEvadingAndUnderattack(const std::string& site) {
    Combatant* target = targetNamed(site);
    if (!target) return;

    if (!m_turn->action.isSkillEffect()) return resolveHit(*target, "pg018.plist");

    m_actionStatus = BUSY;
    initAndPlaySkillArmatureByName(*target);
    const int reachMs = getSkillReachMs(m_turn->action.skillId());
    notifications().postNotificationDelay(kHitAfterSkill, site, reachMs);
}

void BattleScene::onDealEvadingAndUnderattackAfterSkill(const std::string& site) {
    Combatant* target = targetNamed(site);
    if (!target) return;

    m_actionStatus = WAITING;
    resolveHit(*target, "pg015.plist");
}

void BattleScene::resolveHit(Combatant& target, const std::string& allyParticles) {
    const int actor = m_turn->actor.site();
    const bool hadFallen = isDyingFromHp(target);
    updateAllStatusInBesiteAcation(target.site());
    playHitSound();
    if (hadFallen) return passOver(target);

    target.m_battleNode.bBusy = true;
    if (m_turn->action.isEvaded(target.site())) {
        target.getArmaturePtr()->play(Evading, Loop::Once);
        KelControls::showFloatText(target.numbersSpot(), 0,
                                   {.kind = KelControls::FloatKind::Dodge, .upright = target.facesLeft()});
    } else if (isInSameBattleSide(actor, target.site())) {
        KEL_LOG("else if (isInSameBattleSide(nSite, nBeSite)); play(Recovering)");
        target.getArmaturePtr()->play(Recovering);
        target.addParticles(allyParticles);
    } else {
        KEL_LOG("Play underattacking, nSite: %d, nBeSite: %d", actor, target.site());
        target.getArmaturePtr()->play(UnderAttacking);
    }
}

/// Whatever a record makes of a fighter that fell earlier, it lies as it fell and takes no part in the action. With
/// nobody left to react, the actor goes back as soon as its own movement has ended, or at once when it has.
void BattleScene::passOver(Combatant& fallen) {
    std::erase(m_turn->targets, fallen.site());
    if (!m_turn->targets.empty()) return;

    const Armature& figure = *m_turn->actor.getArmaturePtr();
    const bool isStriking = figure.movement() == Attacking || figure.movement() == SkillAttacking;
    if (!figure.isPlaying() || !isStriking) returnActor();
}

void BattleScene::initAndPlaySkillArmatureByName(Combatant& target) {
    const int skill = m_turn->action.skillId();
    const settings::Battle& config = BattleSetup::config();
    const auto playAt = [&](Armature& slot, int x, int y) {
        initAarmatureAndPlayOnce(BattleSetup::effectModel(skill), slot, target.m_battleNode.nSide,
                                 Vec2{x, y} - Vec2{0, BattleSetup::effectDrop(skill)});
    };

    switch (getSkillObjType(skill)) {
        case E_SKILL_SKILL_OBJ::EachTarget:
            return playAt(target.effectArmature(), config.normalPosX, config.normalPosY);
        case E_SKILL_SKILL_OBJ::OneSide: {
            const int mirroredX = static_cast<int>(kLayoutSize.width) - config.oneSidePosX;
            const int x = isEnemySide(target.site()) ? mirroredX : config.oneSidePosX;
            return playAt(*m_pOneSideSkillArmature, x, config.oneSidePosY);
        }
        case E_SKILL_SKILL_OBJ::FullScreen:
            return playAt(*m_pFullScreenSkillArmature, config.fullscreenPosX, config.fullscreenPoxY);
    }
}
