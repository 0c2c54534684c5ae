#include <algorithm>
#include <cmath>
#include <optional>

#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/gui/AtlasLabel.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"
#include "engine/gui/RichText.h"
#include "engine/render/Image.h"
#include "server/fight/FightRecord.h"
#include "tests/player/Battle.h"
#include "tests/support/Windows.h"

using namespace engine;
using namespace BattleMovement;
using battle::combatant;
using server::FightRecord;

namespace {

constexpr server::Int kThug = 101;
constexpr server::Int kPlainBlow = 1;
constexpr server::Int kThrust = 101;
constexpr server::Int kCrescentFromAfar = 102;
constexpr server::Int kHealingInPlace = 1003;
constexpr server::Int kBeastFire = 2001;
constexpr server::Int kShenbingBlessing = 3001;

/// How far a beast charges towards the middle of the field, in design units.
constexpr float kBeastCharge = 150;

/// A side whose fighters outlive any of these blows, with a beast and a shenbing.
server::Team sturdyTeam() {
    server::Fighter fighter{.kind = kThug, .name = "甲"};
    fighter.attributes[server::Attribute::Hp] = 1000;
    const server::Support support{.kind = 1, .skill = {}};
    return {.fighters = {fighter, fighter, fighter}, .beast = support, .shenbing = support};
}

/// Plays a fight of those actions against sturdy sides.
void replayActions(Player& player, std::vector<FightRecord::Action> actions) {
    const server::Team team = sturdyTeam();
    battle::replay(player, sectionsOf(FightRecord{.actions = std::move(actions)}, team, team));
}

void replayAction(Player& player, const FightRecord::Action& action) {
    replayActions(player, {action});
}

/// Where the actor stood, at what depth, and what it and its target were doing when it set off home, or, having struck
/// from its own place, went back to waiting; and, as it turned, its depth and whether its figure was being resized.
struct TurnBack {
    Vec2 place;
    std::string actorMovement;
    std::string targetMovement;
    int strikeZ = 0;
    int turnBackZ = 0;
    bool isFigureResized = false;
};

TurnBack watchTurnBack(Player& player, int actor, int target) {
    player.waitUntil([&] { return combatant(actor)->m_battleNode.bBusy; });
    TurnBack before{.place = combatant(actor)->position()};
    player.waitUntil([&] {
        const BattleArmatureWidget& one = *combatant(actor);
        const std::string movement = one.getArmaturePtr()->movement();
        if (movement == MoveBackward || !one.m_battleNode.bBusy) {
            before.targetMovement = combatant(target)->getArmaturePtr()->movement();
            before.turnBackZ = one.z();
            before.isFigureResized = one.getArmaturePtr()->hasActions();
            return true;
        }
        before.place = one.position();
        before.actorMovement = movement;
        before.strikeZ = one.z();
        return false;
    });
    return before;
}

/// How far a fighter stops short of the one that it strikes, on the side of the middle of the field.
float reachOf(int target) {
    const BattleArmatureWidget& aim = *combatant(target);
    const float reach = std::trunc(aim.getArmaturePtr()->size().width * aim.m_battleNode.fScale * 3.0 * 0.25);
    return BattleSite::isEnemySide(target) ? reach : -reach;
}

TEST(BattleMoves, AnActorStopsAtItsTargetAndTurnsBackOnTheMovementThatEndsItsPart) {
    /// Where a beast or a shenbing lies while it performs.
    constexpr int kActingZ = 80;
    enum class Stop { AtTarget, AtHome, AtCharge, InTheMiddle };
    const struct {
        const char* what;
        FightRecord::Action action;
        Stop stop;
        const char* actorMovement;
        const char* targetMovement;
    } cases[] = {
        {"a plain blow from the left",
         {.site = 1, .skill = kPlainBlow, .hits = {{.site = 6, .damage = 10}}},
         Stop::AtTarget,
         Attacking,
         UnderAttacking},
        {"a plain blow from the right",
         {.site = 8, .skill = kPlainBlow, .hits = {{.site = 2, .damage = 10}}},
         Stop::AtTarget,
         Attacking,
         UnderAttacking},
        {"a plain blow that misses",
         {.site = 3, .skill = kPlainBlow, .hits = {{.site = 7, .evaded = true}}},
         Stop::AtTarget,
         Attacking,
         Evading},
        {"a blow with an effect",
         {.site = 2, .skill = kThrust, .hits = {{.site = 8, .damage = 10}}},
         Stop::AtTarget,
         Attacking,
         Waiting},
        {"a blow with an effect from the right",
         {.site = 6, .skill = kThrust, .hits = {{.site = 1, .damage = 10}}},
         Stop::AtTarget,
         Attacking,
         Waiting},
        {"a blow with an effect that misses",
         {.site = 7, .skill = kThrust, .hits = {{.site = 3, .evaded = true}}},
         Stop::AtTarget,
         Attacking,
         Waiting},
        {"a skill from afar",
         {.site = 3, .skill = kCrescentFromAfar, .hits = {{.site = 6, .damage = 10}}},
         Stop::AtHome,
         SkillAttacking,
         UnderAttacking},
        {"a healing from afar",
         {.site = 6, .skill = kHealingInPlace, .hits = {{.site = 8, .healing = 10}}},
         Stop::AtHome,
         SkillAttacking,
         Recovering},
        {"the left beast",
         {.site = 4, .skill = kBeastFire, .hits = {{.site = 7, .damage = 10}}},
         Stop::AtCharge,
         Waiting,
         Waiting},
        {"the right beast",
         {.site = 9, .skill = kBeastFire, .hits = {{.site = 1, .damage = 10}}},
         Stop::AtCharge,
         Waiting,
         Waiting},
        {"the left shenbing",
         {.site = 5, .skill = kShenbingBlessing, .hits = {{.site = 1}, {.site = 2}}},
         Stop::InTheMiddle,
         SkillAttacking,
         Waiting},
        {"the right shenbing",
         {.site = 10, .skill = kShenbingBlessing, .hits = {{.site = 6}}},
         Stop::InTheMiddle,
         SkillAttacking,
         Waiting},
    };

    Player player{Role{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int actor = static_cast<int>(c.action.site) - 1;
        const int target = static_cast<int>(c.action.hits.front().site) - 1;
        replayAction(player, c.action);
        const TurnBack seen = watchTurnBack(player, actor, target);

        const Vec2 home = combatant(actor)->m_battleNode.ptPosition;
        const Vec2 charge = KelUtilities::autoPoint(kBeastCharge * -BattleSite::getOwnScaleSide(actor), 0);
        const Vec2 expected = c.stop == Stop::AtTarget
                                  ? combatant(target)->m_battleNode.ptPosition - Vec2{reachOf(target), 0}
                              : c.stop == Stop::AtHome   ? home
                              : c.stop == Stop::AtCharge ? home + charge
                                                         : KelUtilities::windowCentre();
        EXPECT_NEAR(seen.place.x, expected.x, 0.5f);
        EXPECT_NEAR(seen.place.y, expected.y, 0.5f);
        EXPECT_EQ(seen.actorMovement, c.actorMovement);
        EXPECT_EQ(seen.targetMovement, c.targetMovement);

        // A fighter that walks up to its target is drawn just in front of it.
        const int ownZ = combatant(actor)->m_battleNode.nZOrder;
        const int strikeZ = c.stop == Stop::AtTarget ? combatant(target)->z() + 1
                            : c.stop == Stop::AtHome ? ownZ
                                                     : kActingZ;
        EXPECT_EQ(seen.strikeZ, strikeZ);
        EXPECT_EQ(seen.turnBackZ, ownZ);
        // Only a fighter, which took on its target's size, takes back its own on the way home.
        EXPECT_EQ(seen.isFigureResized, c.stop == Stop::AtTarget);
        battle::finish(player);
    }
}

// The close-up turns, grows and flips the shenbing about its widget's place, so only a figure that hangs about its
// origin stays in the middle of the window.
TEST(BattleMoves, AShenbingPerformsInTheMiddleOfTheWindowFromEitherSide) {
    Player player{Role{}};
    for (const server::Int site : {5, 10}) {
        SCOPED_TRACE(site);
        replayAction(player, {.site = site, .skill = kShenbingBlessing, .hits = {{.site = 2}}});
        const Armature& figure = *combatant(static_cast<int>(site) - 1)->getArmaturePtr();
        player.waitUntil([&] { return figure.movement() == SkillAttacking; });
        const Vec2 middle = player.placeOf(figure);
        EXPECT_NEAR(middle.x, kLayoutSize.width / 2, 1);
        EXPECT_NEAR(middle.y, kLayoutSize.height / 2, 1);
        battle::finish(player);
    }
}

/// Whether the node is drawn mirrored.
bool isMirrored(const Node& node) {
    return node.toWindow({1, 0}).x < node.toWindow({0, 0}).x;
}

void collectNumbers(const Node& node, const std::string& number, std::vector<const AtlasLabel*>& found) {
    if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node); digits && digits->text() == number) {
        found.push_back(digits);
    }
    for (const Ref<Node>& child : node.children()) collectNumbers(*child, number, found);
}

/// The two halves of a double blow on the target, from left to right in the order they were added.
std::vector<const AtlasLabel*> numbersOfADoubleBlow(Player& player, server::Int actor, server::Int target) {
    replayAction(player,
                 {.site = actor, .skill = kPlainBlow, .hits = {{.site = target, .damage = 46, .doubled = true}}});
    player.waitUntil([&] { return combatant(target - 1)->getArmaturePtr()->movement() == UnderAttacking; });
    std::vector<const AtlasLabel*> found;
    collectNumbers(*BaseScene::running(), "23", found);
    return found;
}

/// The child of the figure that the node hangs on, or null when it hangs on something else.
const Node* branchOn(const Node& node, const Node& figure) {
    for (const Node* below = &node; below->parent(); below = below->parent()) {
        if (below->parent() == &figure) return below;
    }
    return nullptr;
}

/// It reads the right way round, in its own layer on the figure, drawn in front of it.
void expectReadableOn(const Node& shown, const Node& figure) {
    EXPECT_FALSE(isMirrored(shown));
    const Node* branch = branchOn(shown, figure);
    ASSERT_NE(branch, nullptr) << "not on the figure";
    EXPECT_EQ(branch->z(), 200) << "behind the figure";
    EXPECT_EQ(shown.parent()->z(), 200);
}

/// The first node below the root that passes, or null.
const Node* findBelow(const Node& root, const std::function<bool(const Node&)>& passes) {
    for (const Ref<Node>& child : root.children()) {
        if (passes(*child)) return child.get();
        if (const Node* found = findBelow(*child, passes)) return found;
    }
    return nullptr;
}

TEST(BattleMoves, NumbersFaceAsTheirFighterAndReadTheRightWayRound) {
    Player player{Role{}};
    const struct {
        server::Int actor, target;
        bool isMirrorWise;
    } cases[] = {{6, 1, true}, {1, 6, false}};
    for (const auto [actor, target, isMirrorWise] : cases) {
        SCOPED_TRACE(target);
        const std::vector<const AtlasLabel*> numbers = numbersOfADoubleBlow(player, actor, target);
        ASSERT_EQ(numbers.size(), 2u);
        for (const AtlasLabel* digits : numbers) {
            expectReadableOn(*digits, *combatant(target - 1)->getArmaturePtr());
        }
        const float step = numbers[1]->toWindow({0, 0}).x - numbers[0]->toWindow({0, 0}).x;
        EXPECT_EQ(step < 0, isMirrorWise) << "the second number lies beside the first, away from the enemy";
        battle::finish(player);
    }
}

TEST(BattleMoves, HealingsDodgesAndSkillNamesReadTheRightWayRoundOnTheirFigure) {
    const auto healing = [](const Node& node) {
        return dynamic_cast<const AtlasLabel*>(&node) && node.plainText() == "37";
    };
    const auto dodge = [](const Node& node) {
        const auto* picture = dynamic_cast<const ImageView*>(&node);
        return picture && picture->picture() == "zdjm_pzk0.png";
    };
    const auto skillName = [](const Node& node) {
        return dynamic_cast<const Label*>(&node) && node.plainText() == getSkillName(kPlainBlow);
    };
    const struct {
        const char* what;
        FightRecord::Action action;
        /// Whose figure it rises over.
        int site;
        std::function<bool(const Node&)> shows;
        /// A name starts halfway up the figure itself.
        bool isName = false;
    } cases[] = {
        {"a healing on the left",
         {.site = 2, .skill = kHealingInPlace, .hits = {{.site = 3, .healing = 37}}},
         2,
         healing},
        {"a healing on the right",
         {.site = 6, .skill = kHealingInPlace, .hits = {{.site = 8, .healing = 37}}},
         7,
         healing},
        {"a dodge on the left", {.site = 6, .skill = kPlainBlow, .hits = {{.site = 1, .evaded = true}}}, 0, dodge},
        {"a dodge on the right", {.site = 1, .skill = kPlainBlow, .hits = {{.site = 6, .evaded = true}}}, 5, dodge},
        {"a name on the left",
         {.site = 1, .skill = kPlainBlow, .hits = {{.site = 6, .damage = 10}}},
         0,
         skillName,
         true},
        {"a name on the right",
         {.site = 6, .skill = kPlainBlow, .hits = {{.site = 1, .damage = 10}}},
         5,
         skillName,
         true},
    };

    Player player{Role{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replayAction(player, c.action);
        const Node* shown = nullptr;
        player.waitUntil([&] { return (shown = findBelow(*BaseScene::running(), c.shows)) != nullptr; });
        const Armature& figure = *combatant(c.site)->getArmaturePtr();
        expectReadableOn(*shown, figure);
        if (c.isName) {
            EXPECT_EQ(shown->parent()->parent(), &figure);
            EXPECT_EQ(shown->parent()->position(), Vec2(0, figure.size().height / 2));
        }
        battle::finish(player);
    }
}

TEST(BattleMoves, AnEffectCoversItsFighterWhilePlayingAndIsMirroredOnlyOnTheRight) {
    const struct {
        const char* what;
        FightRecord::Action action;
        bool isMirrored;
    } cases[] = {
        {"a thrust on the right", {.site = 1, .skill = kThrust, .hits = {{.site = 6, .damage = 10}}}, true},
        {"a thrust on the left", {.site = 6, .skill = kThrust, .hits = {{.site = 1, .damage = 10}}}, false},
        {"a healing on the right, which looks the same either way",
         {.site = 6, .skill = kHealingInPlace, .hits = {{.site = 8, .healing = 10}}},
         false},
    };

    Player player{Role{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replayAction(player, c.action);
        const Armature& effect = combatant(static_cast<int>(c.action.hits.front().site) - 1)->effectArmature();
        player.waitUntil([&] { return effect.isPlaying() && effect.isVisible(); });
        EXPECT_EQ(effect.parent()->z(), 80);
        EXPECT_EQ(isMirrored(effect), c.isMirrored);
        battle::finish(player);
    }
}

TEST(BattleMoves, AnActorGoesBackOnceHoweverManyOfItsTargetsReact) {
    constexpr char kLeadGoesBack[] = "stopAllActions and Moveback, nSite:0";
    const std::vector<FightRecord::Hit> threeHits{
        {.site = 6, .damage = 10}, {.site = 7, .damage = 10}, {.site = 8, .damage = 10}};
    Player player{Role{}};
    // The plain blow sends its actor back as it ends, the one with an effect as each reaction ends.
    for (const server::Int skill : {kPlainBlow, kThrust}) {
        SCOPED_TRACE(skill);
        const std::size_t before = player.stage().timesLogged(kLeadGoesBack);
        replayAction(player, {.site = 1, .skill = skill, .hits = threeHits});
        battle::finish(player);
        EXPECT_EQ(player.stage().timesLogged(kLeadGoesBack) - before, 1u);
    }
}

TEST(BattleMoves, AHitThatNoActionOfThisBattleSentChangesNothing) {
    constexpr char kHit[] = "BattleScene::onDealEvadingAndUnderattack";
    constexpr char kHitAfterSkill[] = "BattleScene::onDealEvadingAndUnderattackAfterSkill";
    constexpr int kLead = 0;
    constexpr int kTarget = 5;
    constexpr int kBystander = 6;
    Player player{Role{}};
    replayAction(player, {.site = kLead + 1, .skill = kPlainBlow, .hits = {{.site = kTarget + 1, .damage = 10}}});
    const BattleArmatureWidget& target = *combatant(kTarget);
    const BattleArmatureWidget& bystander = *combatant(kBystander);

    // Such as an earlier battle may leave in the queue: one before any action, and two for a fighter whom the action
    // spares.
    notifications().postNotification(kHit, std::to_string(kTarget));
    player.waitUntil([] { return combatant(kLead)->m_battleNode.bBusy; });
    notifications().postNotification(kHit, std::to_string(kBystander));
    notifications().postNotification(kHitAfterSkill, std::to_string(kBystander));

    bool hasBystanderReacted = false;
    player.waitUntil([&] {
        hasBystanderReacted |= bystander.m_battleNode.bBusy || bystander.getArmaturePtr()->movement() != Waiting;
        return player.canTap("onClose");
    });
    EXPECT_FALSE(hasBystanderReacted);
    EXPECT_EQ(target.m_battleNode.nHp, target.m_battleNode.nMaxHp - 10);
    player.tap("onClose");
}

/// Adds a movement to those played, unless it goes on from the last one.
void note(std::vector<std::string>& played, const std::string& movement) {
    if (played.empty() || played.back() != movement) played.push_back(movement);
}

/// How long a movement of the figure lasts.
float secondsOf(const Armature& figure, const std::string& movement) {
    const std::shared_ptr<const ArmatureData> model = ArmatureLibrary::find(figure.modelName());
    return std::ranges::find(model->movements, movement, &Movement::name)->seconds;
}

// Whatever a later action does to a fighter that has fallen, it lies as it fell and shows no number, while the
// action and the fight go on around it.
TEST(BattleMoves, AFallenFighterLiesStillAndShowsNothingWhateverALaterActionDoesToIt) {
    constexpr int kFallen = 5;
    constexpr char kKillingBlow[] = "5000";
    constexpr long kFrameMs = 20;
    const struct {
        const char* what;
        FightRecord::Action action;
    } cases[] = {
        {"an empty healing from an ally", {.site = 7, .skill = kHealingInPlace, .hits = {{.site = 6}}}},
        {"a healing from an ally", {.site = 7, .skill = kHealingInPlace, .hits = {{.site = 6, .healing = 50}}}},
        {"a plain blow from a foe", {.site = 1, .skill = kPlainBlow, .hits = {{.site = 6, .damage = 37}}}},
        {"a blow with an effect from a foe", {.site = 2, .skill = kThrust, .hits = {{.site = 6, .damage = 37}}}},
        {"a blow that it evades", {.site = 2, .skill = kPlainBlow, .hits = {{.site = 6, .evaded = true}}}},
        // The beast waits for its targets' reactions to go back.
        {"its foes' beast", {.site = 4, .skill = kBeastFire, .hits = {{.site = 6, .damage = 37}}}},
        // The living one comes second, so that its hit arrives after the fallen one has been passed over.
        {"a blow with an effect on it and a living one",
         {.site = 2, .skill = kThrust, .hits = {{.site = 6, .damage = 37}, {.site = 7, .damage = 37}}}},
        {"its foes' beast on it and a living one",
         {.site = 4, .skill = kBeastFire, .hits = {{.site = 6, .damage = 37}, {.site = 7, .damage = 37}}}},
    };
    const auto isNumber = [&](const Node& node) {
        const auto* digits = dynamic_cast<const AtlasLabel*>(&node);
        const auto* picture = dynamic_cast<const ImageView*>(&node);
        return (digits && digits->text() != kKillingBlow) || (picture && picture->picture() == "zdjm_pzk0.png");
    };

    Player player{Role{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replayActions(player,
                      {{.site = 1, .skill = kPlainBlow, .hits = {{.site = kFallen + 1, .damage = 5000}}}, c.action});
        const BattleArmatureWidget& fallen = *combatant(kFallen);
        player.waitUntil([&] { return fallen.getArmaturePtr()->movement() == Death; });

        const BattleArmatureWidget& actorWidget = *combatant(static_cast<int>(c.action.site) - 1);
        const Armature& actor = *actorWidget.getArmaturePtr();
        const BattleArmatureWidget* living =
            c.action.hits.size() > 1 ? combatant(static_cast<int>(c.action.hits.back().site) - 1) : nullptr;
        std::vector<std::string> played, livingPlayed;
        std::optional<std::vector<std::string>> livingPlayedAsTheActorTurned;
        bool hasShownANumber = false;
        bool hasLivingShownItsNumber = false;
        // When a fighter that walks up to it struck and when it turned back.
        std::optional<std::int64_t> struckAt, turnedAt;
        const auto watchUntil = [&](const std::function<bool()>& done) {
            player.waitUntil([&] {
                note(played, fallen.getArmaturePtr()->movement());
                hasShownANumber |= findBelow(fallen, isNumber) != nullptr;
                if (living) {
                    note(livingPlayed, living->getArmaturePtr()->movement());
                    hasLivingShownItsNumber |= findBelow(*living, isNumber) != nullptr;
                    if (!livingPlayedAsTheActorTurned && actor.movement() == MoveBackward) {
                        livingPlayedAsTheActorTurned = livingPlayed;
                    }
                }
                const std::int64_t now = Clock::shared().wallMilliseconds();
                if (!struckAt && actor.movement() == Attacking) struckAt = now;
                if (struckAt && !turnedAt && actor.movement() == MoveBackward) turnedAt = now;
                return done();
            });
        };
        if (c.action.hits.front().healing > 0) {
            // A picture of the moment the healing reaches it, as its effect ends.
            const Armature& effect = fallen.effectArmature();
            watchUntil([&] { return effect.isPlaying(); });
            const std::int64_t reached = Clock::shared().wallMilliseconds() + getSkillReachMs(kHealingInPlace);
            watchUntil([&] { return Clock::shared().wallMilliseconds() > reached; });
            player.shot("fallen-healed");
        }
        watchUntil([&] { return player.canTap("onClose"); });

        EXPECT_EQ(played, std::vector<std::string>{Death});
        EXPECT_FALSE(hasShownANumber);
        EXPECT_EQ(fallen.m_battleNode.nHp, 0);
        EXPECT_EQ(actor.movement(), Waiting);
        EXPECT_EQ(actorWidget.position(), actorWidget.m_battleNode.ptPosition);
        // Nobody reacts, but the blow is played to its end.
        if (struckAt) {
            ASSERT_TRUE(turnedAt);
            EXPECT_GE(*turnedAt - *struckAt, std::lround(secondsOf(actor, Attacking) * 1000) - kFrameMs);
        }
        if (living) {
            EXPECT_TRUE(hasLivingShownItsNumber);
            EXPECT_EQ(living->m_battleNode.nHp, living->m_battleNode.nMaxHp - 37);
            // It reacts to its hit, and only then does the actor go home.
            EXPECT_EQ(livingPlayedAsTheActorTurned, (std::vector<std::string>{Waiting, UnderAttacking, Waiting}));
        }
        player.tap("onClose");
    }
}

// Only a fighter with no life left is passed over; one at its last point of life takes its part as any other does.
TEST(BattleMoves, AFighterWithOneLifeLeftReactsAndShowsItsNumberLikeAnyOther) {
    constexpr int kWeak = 5;
    const auto digits = [](const char* number) {
        return [number](const Node& node) {
            const auto* shown = dynamic_cast<const AtlasLabel*>(&node);
            return shown && shown->text() == number;
        };
    };
    const auto dodge = [](const Node& node) {
        const auto* picture = dynamic_cast<const ImageView*>(&node);
        return picture && picture->picture() == "zdjm_pzk0.png";
    };
    const struct {
        const char* what;
        FightRecord::Action action;
        std::vector<std::string> reaction;
        std::function<bool(const Node&)> shows;
        int life;
    } cases[] = {
        {"a blow, which fells it",
         {.site = 1, .skill = kPlainBlow, .hits = {{.site = kWeak + 1, .damage = 37}}},
         {UnderAttacking, Dying, Death},
         digits("37"),
         0},
        {"a blow that it evades",
         {.site = 2, .skill = kPlainBlow, .hits = {{.site = kWeak + 1, .evaded = true}}},
         {Evading, Waiting},
         dodge,
         1},
        {"a healing from an ally",
         {.site = 7, .skill = kHealingInPlace, .hits = {{.site = kWeak + 1, .healing = 50}}},
         {Recovering, Waiting},
         digits("50"),
         51},
    };

    Player player{Role{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replayActions(player,
                      {{.site = 1, .skill = kPlainBlow, .hits = {{.site = kWeak + 1, .damage = 999}}}, c.action});
        const BattleArmatureWidget& weak = *combatant(kWeak);
        // From the blow that leaves it its last life on.
        ASSERT_TRUE(player.stage().runUntil([&] { return weak.getArmaturePtr()->movement() == UnderAttacking; }, 60));
        std::vector<std::string> played;
        bool hasShownItsNumber = false;
        player.waitUntil([&] {
            note(played, weak.getArmaturePtr()->movement());
            hasShownItsNumber |= findBelow(weak, c.shows) != nullptr;
            return player.canTap("onClose");
        });

        std::vector<std::string> expected{UnderAttacking, Waiting};
        expected.insert(expected.end(), c.reaction.begin(), c.reaction.end());
        EXPECT_EQ(played, expected);
        EXPECT_TRUE(hasShownItsNumber);
        EXPECT_EQ(weak.m_battleNode.nHp, c.life);
        player.tap("onClose");
    }
}

// A figure's scale holds the window's, and the numbers over it take the window's once more by themselves: measured
// over the figure as it is, they would float out of a window taller than the layout.
class NumbersInAWindow : public testing::TestWithParam<Size> {};

TEST_P(NumbersInAWindow, StartOnTheirPlaceOnTheFigureAtItsSizeAndFloatWithinTheWindow) {
    Player player{Role{}, GetParam()};
    // A double blow on the back row floats highest.
    replayAction(player, {.site = 1, .skill = kPlainBlow, .hits = {{.site = 7, .damage = 4646, .doubled = true}}});
    const Rect window{{0, 0}, GetParam()};
    std::vector<const AtlasLabel*> numbers;
    const auto countInWindow = [&] {
        numbers.clear();
        collectNumbers(*BaseScene::running(), "2323", numbers);
        for (const AtlasLabel* digits : numbers) {
            for (const Vec2& corner : digits->windowBounds().corners()) {
                EXPECT_TRUE(window.contains(corner)) << corner.y;
            }
        }
        return numbers.size();
    };

    // Caught in the frame that they come, with no settling after it.
    ASSERT_TRUE(player.stage().runUntil([&] { return countInWindow() > 0; }, 60));
    // In the figure's own units the numbers keep their place and size whatever the window, as the figure keeps its
    // shape.
    const Armature& figure = *combatant(6)->getArmaturePtr();
    const Vec2 feet = figure.toWindow({0, 0});
    const Vec2 unit{figure.toWindow({1, 0}).x - feet.x, figure.toWindow({0, 1}).y - feet.y};
    const settings::FloatText& motion = g_pConfigData->battle.floatText;
    const Node& layer = *numbers.front()->parent();
    const Vec2 start = (layer.parent()->toWindow(layer.position()) - feet) / unit;
    // Within the travel of a frame.
    EXPECT_NEAR(start.x, motion.posX * windowFactors().x / windowFactors().y, 1);
    EXPECT_NEAR(start.y, motion.posY, 1);

    const AtlasLabel* first = numbers.front();
    ASSERT_TRUE(player.stage().runUntil([&] { return countInWindow() == 0 || !first->hasActions(); }));
    ASSERT_FALSE(numbers.empty()) << "gone before they had swelled and shrunk back";
    // Back at their own size, the digits stand as tall as their glyphs in the figure's units.
    EXPECT_NEAR(first->windowBounds().size.height / std::abs(unit.y), 52, 0.5);

    constexpr int kFramesToTheirHighest = 15;
    player.waitUntil([&, frame = 0]() mutable { return countInWindow() == 0 || ++frame == kFramesToTheirHighest; });
    player.shot("numbers");
    player.waitUntil([&] { return countInWindow() == 0; });
    battle::finish(player);
}

INSTANTIATE_TEST_SUITE_P(, NumbersInAWindow, everyWindow(), windowName);

/// Of the pixels that a node changes in the picture, the share that it makes dark.
float darkShareOf(Player& player, const Node& node) {
    const Image with = player.stage().picture();
    Node& hidden = const_cast<Node&>(node);
    hidden.setVisible(false);
    const Image without = player.stage().picture();
    hidden.setVisible(true);
    constexpr int kDark = 3 * 64;
    int changed = 0;
    int dark = 0;
    for (std::size_t index = 0; index < with.pixels.size(); ++index) {
        const Pixel& pixel = with.pixels[index];
        if (pixel == without.pixels[index]) continue;
        ++changed;
        if (pixel.r + pixel.g + pixel.b < kDark) ++dark;
    }
    return changed ? static_cast<float>(dark) / static_cast<float>(changed) : 0;
}

// The pictures show a name over the busiest parts of the field at each size.
class SkillNamesInAWindow : public testing::TestWithParam<Size> {};

TEST_P(SkillNamesInAWindow, AreEdgedInDarkOverTheFieldAndStayWithinTheWindow) {
    Player player{Role{}, GetParam()};
    const Rect window{{0, 0}, GetParam()};
    const std::string name = getSkillName(kCrescentFromAfar);
    const auto isName = [&](const Node& node) { return dynamic_cast<const Label*>(&node) && node.plainText() == name; };
    // Over the far field on the left, and over the near one on the right; a first blow lets the opening clear away.
    for (const server::Int site : {2, 8}) {
        SCOPED_TRACE(site);
        replayActions(player,
                      {{.site = 1, .skill = kPlainBlow, .hits = {{.site = 6, .damage = 10}}},
                       {.site = site, .skill = kCrescentFromAfar, .hits = {{.site = site < 6 ? 7 : 2, .damage = 10}}}});
        const Node* shown = nullptr;
        ASSERT_TRUE(player.stage().runUntil(
            [&] {
                shown = findBelow(*BaseScene::running(), isName);
                return shown && shown->opacity() == 255;
            },
            60));
        player.shot(format("skill-name-%d", static_cast<int>(site)));
        // Gold alone is lost over the pale mist and the figures; a dark edge makes about half of what it draws.
        EXPECT_GT(darkShareOf(player, *shown), 0.25f) << "no dark edge";
        for (const Vec2& corner : shown->windowBounds().corners()) EXPECT_TRUE(window.contains(corner)) << corner.y;
        battle::finish(player);
    }
}

INSTANTIATE_TEST_SUITE_P(, SkillNamesInAWindow, everyWindow(), windowName);

// Grown about the middle of the window and panned as far as the beast's place says, the field would end short of the
// window for the enemy's beast, and the beast would stand at the window's left edge or beyond it.
TEST(BattleMoves, ABeastsCloseUpShowsTheBeastAndTheFieldToTheWindowsEdges) {
    Player player{Role{}};
    const Rect window{{0, 0}, Player::kWindow};
    for (const server::Int site : {4, 9}) {
        SCOPED_TRACE(site);
        replayAction(player, {.site = site, .skill = kBeastFire, .hits = {{.site = site == 4 ? 7 : 1, .damage = 10}}});
        const Armature& figure = *combatant(static_cast<int>(site) - 1)->getArmaturePtr();
        const Node& field = BaseScene::running()->getUILayer();
        player.waitUntil([&] { return figure.movement() == SkillAttacking && field.scale().x == 2; });

        const Rect shown = Rect::between(field.toWindow({0, 0}), field.toWindow({window.right(), window.top()}));
        EXPECT_LE(shown.left(), 0);
        EXPECT_GE(shown.right(), window.right());
        for (const Vec2& corner : figure.windowBounds().corners()) EXPECT_TRUE(window.contains(corner)) << corner.x;
        battle::finish(player);
    }
}

TEST(BattleMoves, ABeastChargesAWholeNumberOfTheWindowsUnits) {
    // 150 design units are 187.5 of this window's.
    Player player{Role{}, {1600, 720}};
    for (const auto& [site, charge] : {std::pair{4, 187.0f}, std::pair{9, -187.0f}}) {
        SCOPED_TRACE(site);
        replayAction(player, {.site = site, .skill = kBeastFire, .hits = {{.site = site == 4 ? 7 : 1, .damage = 10}}});
        const BattleArmatureWidget& beast = *combatant(site - 1);
        player.waitUntil([&] { return beast.getArmaturePtr()->movement() == MoveForward; });
        EXPECT_EQ(beast.m_battleNode.ptTarget - beast.m_battleNode.ptPosition, Vec2(charge, 0));
        battle::finish(player);
    }
}

void collect(const Node& node, std::vector<const RichText*>& found) {
    if (const auto* text = dynamic_cast<const RichText*>(&node)) found.push_back(text);
    for (const Ref<Node>& child : node.children()) collect(*child, found);
}

TEST(BattleMoves, NamesAreCentredButForTheLeadAndMonstersOfTheLeftAndEffectsLieLowUntilTheyPlay) {
    Player player{Player::Demo{}};
    battle::openFullFight(player);
    // The demo's lead stands at the first site, its partners at the next two; monsters fill the right.
    const struct {
        int site;
        bool centred;
    } names[] = {{0, false}, {1, true}, {2, true}, {5, true}, {6, true}, {7, true}};
    for (const auto [site, centred] : names) {
        std::vector<const RichText*> labels;
        collect(*combatant(site), labels);
        ASSERT_EQ(labels.size(), 1u) << site;
        const std::string style = centred ? "text-align:center;" : "text-align:left;";
        EXPECT_THAT(labels[0]->text(), testing::StartsWith("<p style=\"" + style + "line-height:28px;")) << site;
        EXPECT_EQ(combatant(site)->effectArmature().parent()->z(), 10) << site;
    }
    battle::finish(player);
}

}  // namespace
