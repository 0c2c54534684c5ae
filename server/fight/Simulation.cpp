/*
 * Plays a fight between two teams round by round and records every step of it. The constructor
 * turns both teams into one list of combatants, and run() lets them act in turn order until a side
 * has no fighter standing or the last round is over. A turn picks a skill, pays for it from the
 * reserves that the side shares, chooses targets and applies the effect to each, writing the
 * record along the way. All chances draw on one random source in the order of play, so moving a
 * draw changes the rest of the fight.
 */
#include "server/fight/Simulation.h"

#include <algorithm>
#include <limits>

#include "server/fight/Combatant.h"

namespace server {
namespace {

using enum Attribute;
using Impact = FightRecord::Hit;
using Targets = std::vector<Combatant*>;

// The columns "release_aim", "hurt_type" and "gongsi_id" of `skill_info`.
enum class Aim { Foes = 1, Allies, Self };
enum class Effect { BuffOnly, OuterDamage, InnerDamage, Healing };
enum class Style { Single = 1, Double, Draining };

// Ids in `skill_info`, used by fighters without a plain skill of their own, so both rows must
// exist there.
constexpr Int kOuterStrike = 1;
constexpr Int kInnerStrike = 2;

constexpr Int kInnerForcePerRound = 15;
// The chances when evasion equals hit, or crit equals toughness, are half of these.
constexpr Int kMostEvasion = 3000;
// With 3500, crit 100 against toughness 300 gives a chance of 3500 * 100 / 400 = 875.
constexpr Int kMostCrit = 3500;
// Takes the place of kWhole when a blow is critical.
constexpr Int kCritShare = 15000;
// The random part of a blow's share, from -800 to 800, added to kWhole.
constexpr Int kDamageSpread = 800;
constexpr Int kDrainShare = 3000;
constexpr Int kFrontWeight = 2;

Aim aimOf(const Row& skill) {
    return static_cast<Aim>(skill["release_aim"]);
}
Effect effectOf(const Row& skill) {
    return static_cast<Effect>(skill["hurt_type"]);
}
Style styleOf(const Row& skill) {
    return static_cast<Style>(skill["gongsi_id"]);
}

/// The part of `most` that `own` holds against `opposed`.
Int contest(Int most, Int own, Int opposed) {
    // The check for 0 also avoids a division by zero when both values are 0. Multiplying first
    // keeps the precision that whole-number division would lose.
    return own == 0 ? 0 : most * own / (own + opposed);
}

// Divides by the maximum life, which must not be 0; monsterFighter and Team::scale keep it at 1 or
// more.
Int lifeShare(const Combatant* combatant) {
    return combatant->life() * kWhole / combatant->maxLife();
}

// Gives a support the attributes of the fighter with the highest single attack, as they are when
// the fight starts. Attacks of 300 outer and 500 inner beat 400 and 100, and the support then has
// 500 for both, so its skill is equally strong whichever kind it uses. On a tie the later position
// wins.
Fighter asFighter(const Support& support, const Team& team) {
    Fighter strongest{.kind = support.kind, .skills = {support.skill}};
    for (const auto& fighter : team.fighters) {
        if (!fighter) continue;
        const Int attack = std::max(fighter->attributes[OuterAttack], fighter->attributes[InnerAttack]);
        if (attack < strongest.attributes[OuterAttack]) continue;
        strongest.attributes = fighter->attributes;
        strongest.attributes[OuterAttack] = strongest.attributes[InnerAttack] = attack;
    }
    return strongest;
}

// Targets are raw pointers into m_combatants, so that vector must not grow once the constructor is
// done.
class Simulation {
public:
    Simulation(const GameData& data, const Team& left, const Team& right, Random& random)
        : m_data{data}, m_random{random} {
        // Entering the left side first, front to back, also settles ties in speed, because
        // turnOrder sorts stably.
        enter(left, 0);
        enter(right, kSitesPerSide);
    }

    FightRecord run() {
        for (m_round = 1; m_round <= kLastRound && !isDecided(); ++m_round) playRound();
        // Fighters on the right who outlast the final round make this a loss for the left.
        m_record.leftWon = standing(false).empty();
        for (const Combatant& combatant : m_combatants) {
            if (combatant.isFighter()) m_record.finalLife[combatant.site()] = combatant.life();
        }
        // Moves the record out, so a Simulation can run only once.
        return std::move(m_record);
    }

private:
    struct Reserves {
        Int innerForce = kMaxInnerForce;
        Int rage = kRageAtStart;

        // Whatever passes a bound is lost: 95 inner force and a gain of 15 make 100.
        void change(Int innerForceBy, Int rageBy) {
            innerForce = std::clamp<Int>(innerForce + innerForceBy, 0, kMaxInnerForce);
            rage = std::clamp<Int>(rage + rageBy, 0, kMaxRage);
        }
    };

    void enter(const Team& team, Int offset) {
        for (Int site = offset; const auto& fighter : team.fighters) {
            ++site;
            if (fighter) m_combatants.emplace_back(*fighter, site);
        }
        if (team.beast) m_combatants.emplace_back(asFighter(*team.beast, team), offset + kBeastSite);
        if (team.shenbing) m_combatants.emplace_back(asFighter(*team.shenbing, team), offset + kShenbingSite);
    }

    // The flag is the index: the right side's reserves are at 0, the left's at 1.
    Reserves& reserves(bool left) { return m_reserves[left]; }
    const Row& infoOf(const Skill& skill) const { return m_data.row("skill_info", skill.id); }
    // The divine weapon has the last site of its side, 5 or 10, the only multiples of
    // kSitesPerSide.
    static bool isShenbing(const Combatant& combatant) { return combatant.site() % kSitesPerSide == 0; }
    // Beasts and divine weapons do not count, so they cannot keep a side in the fight.
    bool isDecided() { return standing(true).empty() || standing(false).empty(); }

    // Lists living fighters by site, so the first is the foremost one left, even when the front
    // has fallen.
    Targets standing(bool left) {
        Targets found;
        for (Combatant& combatant : m_combatants) {
            if (combatant.isLeft() == left && combatant.isFighter() && combatant.isAlive()) found.push_back(&combatant);
        }
        return found;
    }

    void playRound() {
        // Nothing is regained before round 1.
        if (m_round > 1) {
            recover(true);
            recover(false);
        }
        // The playback cannot skip a round, so somebody must shake off a stun that holds them all.
        const auto isHeld = [this](bool left) { return std::ranges::all_of(standing(left), &Combatant::isStunned); };
        // Settled once per round, before anyone acts: a stun that is laid or ends during the round
        // does not change it.
        const bool allStunned = isHeld(true) && isHeld(false);

        for (Combatant* actor : turnOrder()) {
            // Asked before each turn and not just each round: targetsOf relies on both sides
            // having a fighter standing.
            if (isDecided()) return;
            if (!actor->isAlive()) continue;
            if (!actor->isStunned() || allStunned) takeTurn(*actor);
            // A stunned combatant misses its action but still ends its turn, as buffs are counted
            // in turns.
            actor->endTurn();
        }
    }

    void recover(bool left) {
        FightRecord::Recovery recovery{.round = m_round, .left = left, .innerForce = kInnerForcePerRound};
        reserves(left).change(recovery.innerForce, 0);
        for (Combatant* fighter : standing(left)) {
            // Site 7 gives (7 - 1) % 5 = 1, the second slot. Only fighters are listed, so the
            // index stays within 0 to 2.
            recovery.healing[(fighter->site() - 1) % kSitesPerSide] = fighter->heal(fighter->regeneration());
        }
        m_record.recoveries.push_back(recovery);
    }

    // Sorts downwards by a key: the largest Int for divine weapons, speed for fighters and -1 for
    // beasts. Speed is read with buffs at the start of the round, so a buff laid during it affects
    // the order from the next round on.
    Targets turnOrder() {
        Targets order;
        for (Combatant& combatant : m_combatants) order.push_back(&combatant);
        std::ranges::stable_sort(order, std::greater{}, [](const Combatant* combatant) -> Int {
            if (combatant->isFighter()) return (*combatant)[Speed];
            return isShenbing(*combatant) ? std::numeric_limits<Int>::max() : -1;
        });
        return order;
    }

    void takeTurn(Combatant& actor) {
        // The later a skill was set, the stronger it tends to be.
        const auto& skills = actor.fighter().skills;
        // Goes from the last skill to the first and takes the first that is usable and passes its
        // chance. Usability is tested first, so an unusable skill costs no random draw.
        const auto chosen = std::find_if(skills.rbegin(), skills.rend(), [&](const Skill& skill) {
            return isUsable(actor, infoOf(skill)) && m_random.chance(infoOf(skill)["release_ratio"]);
        });
        if (chosen != skills.rend()) {
            use(actor, *chosen);
        } else if (actor.isFighter()) {
            // Equal attacks lead to the outer strike. The plain skill skips isUsable, so a fighter
            // has something to do even with empty reserves; a support simply passes.
            const Int bareHanded = actor[InnerAttack] > actor[OuterAttack] ? kInnerStrike : kOuterStrike;
            use(actor, {actor.fighter().plainSkill != 0 ? actor.fighter().plainSkill : bareHanded});
        }
    }

    // What a skill requires and what it uses up are separate columns; only the requirement is
    // tested here. Healing is held back while nobody on the side is wounded.
    bool isUsable(const Combatant& actor, const Row& skill) {
        const Reserves& own = reserves(actor.isLeft());
        const auto isWounded = [](const Combatant* ally) { return ally->life() < ally->maxLife(); };
        return isAttackSkill(skill) && actor.isReady(skill["skill_id"], m_round) &&
               own.innerForce >= skill["release_req_zhenqi"] && own.rage >= skill["release_req_nuqi"] &&
               (effectOf(skill) != Effect::Healing || std::ranges::any_of(standing(actor.isLeft()), isWounded));
    }

    /// The main target first.
    Targets targetsOf(Combatant& actor, const Row& skill) {
        // A support is not a valid target, so its skill aimed at itself goes on to the side's
        // fighters instead.
        if (aimOf(skill) == Aim::Self && actor.isFighter()) return {&actor};
        const bool onFoes = aimOf(skill) == Aim::Foes;
        // For a left actor aiming at foes, true != true gives false, the right side; aiming at
        // allies gives true, its own.
        Targets targets = standing(actor.isLeft() != onFoes);
        if (onFoes) {
            std::vector<Int> weights(targets.size(), 1);
            weights.front() = kFrontWeight;
            // The foremost foe weighs 2 and the others 1 each. Swapping puts the chosen one first:
            // A, B, C with C drawn becomes C, B, A.
            std::swap(targets.front(), targets[m_random.weighted(weights)]);
        } else {
            // Allies with the smallest share of life left come first; equal shares stay in site
            // order.
            std::ranges::stable_sort(targets, {}, lifeShare);
        }
        // A range of 0 still reaches one target, and a range of 5 with two standing reaches two.
        targets.resize(std::clamp<Int>(skill["release_range"], 1, std::ssize(targets)));
        return targets;
    }

    void use(Combatant& actor, const Skill& skill) {
        const Row& info = infoOf(skill);
        FightRecord::Action action{.round = m_round,
                                   .site = actor.site(),
                                   .skill = skill.id,
                                   .innerForceSpent = info["release_reduc_zhenqi"],
                                   .innerForceGained = info["release_add_zhenqi"] + info["recover_zhenqi"],
                                   .rageSpent = info["release_reduc_nuqi"],
                                   .rageGained = info["release_add_nuqi"] + info["recover_nuqi"]};
        // Inner force is spent and gained in two bounded steps, rage in one net step. With 20
        // inner force, spending 30 and gaining 10 ends at 10, where a net step would end at 0.
        reserves(actor.isLeft()).change(-action.innerForceSpent, action.rageGained - action.rageSpent);
        reserves(actor.isLeft()).change(action.innerForceGained, 0);
        // With a "release_cd" of 2, a skill used in round 3 is given 3 + 2 + 1 = 6.
        actor.coolDown(skill.id, m_round + info["release_cd"] + 1);

        for (Combatant* target : targetsOf(actor, info)) {
            action.hits.push_back(affect(actor, *target, skill, action.hits.empty()));
        }
        m_record.actions.push_back(std::move(action));
    }

    // Every target rolls its own evasion, and one that evades escapes the counter, the losses and
    // the buff as well. A damaging skill that lands on its own side does no harm and only brings
    // its buff. The buff ids are read last, so they include one just added.
    Impact affect(Combatant& actor, Combatant& target, const Skill& skill, bool isMainTarget) {
        const Row& info = infoOf(skill);
        Impact hit{.site = target.site()};
        // The playback shows nothing of a divine weapon but its buffs.
        const Effect effect = isShenbing(actor) ? Effect::BuffOnly : effectOf(info);
        if (effect == Effect::Healing) {
            hit.healing = target.heal(strength(actor, skill));
        } else if (effect != Effect::BuffOnly && actor.isLeft() != target.isLeft()) {
            hit.evaded = m_random.chance(contest(kMostEvasion, target[Evade], actor[Attribute::Hit]));
            if (!hit.evaded) strike(actor, target, skill, isMainTarget, hit);
        }
        // A target killed by this hit gets no buff.
        if (!hit.evaded && target.isAlive() && info["buff_id"] != 0) {
            target.addBuff({m_data, info["buff_id"], skill.level, actor.attributes(), target.attributes()});
        }
        hit.buffs = target.buffIds();
        return hit;
    }

    void strike(Combatant& actor, Combatant& target, const Skill& skill, bool isMainTarget, Impact& hit) {
        const Row& info = infoOf(skill);
        // Only the main target counters and loses inner force and rage; the losses hit reserves
        // that its side shares, so repeating them for each target would multiply them. An actor
        // with 40 life facing a counter of 60 takes 39 and lives to land the blow.
        if (isMainTarget) {
            // The playback deals the counter before the blow, which a dead fighter could not land.
            if (actor.isFighter()) hit.counter = std::min(target[Counter], actor.life() - 1);
            actor.hurt(hit.counter);
            hit.innerForceLost = info["deduct_zhenqi"];
            hit.rageLost = info["deduct_nuqi"];
            reserves(target.isLeft()).change(-hit.innerForceLost, -hit.rageLost);
        }

        hit.critical = m_random.chance(contest(kMostCrit, actor[Crit], target[Toughness]));
        hit.doubled = styleOf(info) == Style::Double;
        hit.damage = shareOf(blow(actor, target, skill), hit.critical ? kCritShare : kWhole) * (hit.doubled ? 2 : 1);
        // Added after the critical and double factors, so they do not raise it, but before the
        // drain, which counts it.
        hit.damage += target.takeLingeringDamage();
        target.hurt(hit.damage);
        if (styleOf(info) == Style::Draining && actor.isFighter()) {
            // Measured by the full damage, even where the target had less life left.
            hit.drained = actor.heal(shareOf(hit.damage, kDrainShare));
        }
    }

    /// What a skill deals or heals before the target has its say.
    Int strength(const Combatant& actor, const Skill& skill) const {
        const Row& info = infoOf(skill);
        // Healing goes by inner attack, like everything that is not outer damage.
        const Int attack = actor[effectOf(info) == Effect::OuterDamage ? OuterAttack : InnerAttack];
        const Int column = info["shuzhi_index"];
        // Column 0 means that the skill has no amount by level, and the table is then not
        // consulted.
        const Int byLevel = column == 0 ? 0 : m_data.row("skill_shuzhi", skill.level).at(column);
        return shareOf(attack, info["get_percentage"]) + shareOf(byLevel, info["shuzhi_get_percentage"]);
    }

    Int blow(const Combatant& actor, const Combatant& target, const Skill& skill) {
        const Int attack = strength(actor, skill);
        const Int guard = target[effectOf(infoOf(skill)) == Effect::OuterDamage ? OuterDefence : InnerDefence];
        // Attack 300 against defence 250 with pierce 100 leaves a guard of 150, so 300 * 300 / 450
        // = 200. Pierce beyond the defence gains nothing more.
        const Int damage = contest(attack, attack, std::max<Int>(guard - actor[Pierce], 0));
        // The random spread and the buffs of both combatants are added into one share, not
        // multiplied with each other.
        const Int share = kWhole + m_random.between(-kDamageSpread, kDamageSpread) +
                          actor.sumOverBuffs(&Buff::damageDealt) + target.sumOverBuffs(&Buff::damageTaken);
        // Hidden force and firmness are flat amounts outside the share. If 200 remains, 30 hidden
        // force against 250 firmness would give -20, which becomes 1: a blow that lands does some
        // damage.
        return std::max<Int>(shareOf(damage, share) + actor[HiddenForce] - target[Firmness], 1);
    }

    const GameData& m_data;
    Random& m_random;
    std::vector<Combatant> m_combatants;
    std::array<Reserves, 2> m_reserves;
    Int m_round = 0;
    FightRecord m_record;
};

}  // namespace

FightRecord simulate(const GameData& data, const Team& left, const Team& right, Random& random) {
    return Simulation{data, left, right, random}.run();
}

}  // namespace server
