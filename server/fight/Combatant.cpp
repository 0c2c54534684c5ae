/*
 * Keeps the state of one participant in a fight: its life, the buffs it carries and the rounds in
 * which its skills are ready again. A Buff works out its effects once, when it is made, from the
 * catalogue and the attributes of caster and bearer. The fighter's own attributes stay unchanged;
 * attributes() adds the carried buffs to them at each call. endTurn then counts the buffs down and
 * drops those that have run out.
 */
#include "server/fight/Combatant.h"

#include <algorithm>

#include "server/fight/FightRecord.h"

namespace server {
namespace {

using enum Attribute;

/// The greatest of the attributes that a combination names.
Int bestOf(const GameData& data, Int combination, const Attributes& attributes) {
    Attributes members;
    // Marks each named attribute with 1 and leaves the others at 0, so the product below lets only
    // the named ones count.
    members.addCombination(data, combination, 1);
    Int best = 0;
    for (Int id = 1; id <= Attributes::kCount; ++id) best = std::max(best, members.at(id) * attributes.at(id));
    return best;
}

}  // namespace

Buff::Buff(const GameData& data, Int buffId, Int level, const Attributes& caster, const Attributes& bearer)
    : id{buffId} {
    const Row& info = data.row("buff_info", id);
    turnsLeft = info["buff_round"];
    stuns = info["isdizziness"] != 0;
    // The net effect, which is negative where the lowering part is greater.
    damageDealt = info["tohurt_up"] - info["tohurt_down"];
    damageTaken = info["behurt_up"] - info["behurt_down"];

    const auto byLevel = [&](const std::string& effect) {
        // 0 means that the buff has no part that depends on its level.
        const Int column = info[effect + "_get_shuzhi_id"];
        return column == 0 ? 0
                           : shareOf(data.row("buff_shuzhi", level).at(column), info[effect + "_get_shuzhi_percent"]);
    };
    const auto byCaster = [&](const std::string& effect) {
        return shareOf(bestOf(data, info[effect + "_get_attri_comb_id"], caster), info[effect + "_get_attri_percent"]);
    };
    change.addCombination(data, info["add_attri_comb_id"], byLevel("add") + byCaster("add"));
    change.addCombination(data, info["reduce_attri_comb_id"], -byLevel("reduce") - byCaster("reduce"));
    // The two parts use different column stems here, "anti" and "antihurt".
    change[Counter] += byLevel("anti") + byCaster("antihurt");

    const Int raised = info["addpercent_attri_comb_id"];
    // One amount, a share of the bearer's best named attribute, is added to all the named ones.
    change.addCombination(data, raised, shareOf(bestOf(data, raised, bearer), info["addpercent"]));
}

// Members are initialised in the order of their declaration, so whatever maxLife() reads must be
// declared before `m_life`.
Combatant::Combatant(Fighter fighter, Int site) : m_fighter{std::move(fighter)}, m_site{site}, m_life{maxLife()} {}

bool Combatant::isLeft() const {
    return m_site <= kSitesPerSide;
}

bool Combatant::isFighter() const {
    // Sites on the right continue the numbering of the left, so they are brought back to it first.
    return (isLeft() ? m_site : m_site - kSitesPerSide) < kBeastSite;
}

void Combatant::hurt(Int damage) {
    m_life = std::max<Int>(m_life - damage, 0);
}

Int Combatant::heal(Int amount) {
    // Gives what was really regained: at 90 of 100 life, healing 25 gives 10. The dead regain
    // nothing.
    const Int regained = isAlive() ? std::min(amount, maxLife() - m_life) : 0;
    m_life += regained;
    return regained;
}

Attributes Combatant::attributes() const {
    Attributes current = m_fighter.attributes;
    for (const Buff& buff : m_buffs) current += buff.change;
    // Done after all buffs are summed, so their order does not matter: 25 with -30 and +20 gives
    // 15, not 20.
    for (Int id = 1; id <= Attributes::kCount; ++id) current.at(id) = std::max<Int>(current.at(id), 0);
    // A buff's Hp is healing or damage for each turn, which regeneration() and endTurn() deal
    // with, so it must not alter the greatest life.
    current[Hp] = maxLife();
    return current;
}

Int Combatant::sumOverBuffs(Int Buff::*member) const {
    Int sum = 0;
    for (const Buff& buff : m_buffs) sum += buff.*member;
    return sum;
}

bool Combatant::isStunned() const {
    return std::ranges::any_of(m_buffs, &Buff::stuns);
}

std::vector<Int> Combatant::buffIds() const {
    std::vector<Int> ids;
    for (const Buff& buff : m_buffs) ids.push_back(buff.id);
    return ids;
}

void Combatant::addBuff(Buff buff) {
    // A buff cast again replaces the one carried and starts its turns afresh; it does not stack.
    std::erase_if(m_buffs, [&](const Buff& carried) { return carried.id == buff.id; });
    m_buffs.push_back(buff);
}

Int Combatant::regeneration() const {
    Int amount = (*this)[Regeneration];
    for (const Buff& buff : m_buffs) amount += std::max<Int>(buff.change[Hp], 0);
    return amount;
}

bool Combatant::isReady(Int skill, Int round) const {
    const auto found = m_readyInRound.find(skill);
    // The round stored is the first in which the skill can be used again. A skill without an entry
    // is ready.
    return found == m_readyInRound.end() || found->second <= round;
}

void Combatant::endTurn() {
    for (Buff& buff : m_buffs) {
        // Counted before the turn is taken off, so a buff still does its damage in its last turn.
        // The damage is only gathered here and does not touch life.
        m_lingeringDamage += std::max<Int>(-buff.change[Hp], 0);
        --buff.turnsLeft;
    }
    std::erase_if(m_buffs, [](const Buff& buff) { return buff.turnsLeft <= 0; });
}

}  // namespace server
