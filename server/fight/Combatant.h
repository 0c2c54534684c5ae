#pragma once

#include <map>
#include <utility>

#include "server/fight/Team.h"

namespace server {

/// A row of `buff_info` at work, with the amounts that its caster gave it.
struct Buff {
    Buff(const GameData& data, Int buffId, Int level, const Attributes& caster, const Attributes& bearer);

    Int id;
    /// Counted in the bearer's turns.
    Int turnsLeft;
    bool stuns;
    /// Its life is gained or lost with every round, not added to the maximum.
    Attributes change;
    /// Shares by which the damage that the bearer deals and takes rises.
    Int damageDealt;
    Int damageTaken;
};

/// A fighter, a beast or a divine weapon in the course of one fight.
class Combatant {
public:
    Combatant(Fighter fighter, Int site);

    const Fighter& fighter() const { return m_fighter; }
    Int site() const { return m_site; }
    bool isLeft() const;
    /// Not a beast or a divine weapon.
    bool isFighter() const;

    Int life() const { return m_life; }
    Int maxLife() const { return m_fighter.attributes[Attribute::Hp]; }
    bool isAlive() const { return m_life > 0; }
    void hurt(Int damage);
    /// Gives what was really regained.
    Int heal(Int amount);

    /// With the buffs.
    Attributes attributes() const;
    Int operator[](Attribute attribute) const { return attributes()[attribute]; }
    Int sumOverBuffs(Int Buff::*member) const;
    bool isStunned() const;
    std::vector<Int> buffIds() const;
    /// Replaces a buff of the same id.
    void addBuff(Buff buff);

    /// What it regains at the start of a round.
    Int regeneration() const;
    /// The playback shows damage only with a hit, so that of poison and burns gathers until the next one.
    Int takeLingeringDamage() { return std::exchange(m_lingeringDamage, 0); }

    bool isReady(Int skill, Int round) const;
    void coolDown(Int skill, Int untilRound) { m_readyInRound[skill] = untilRound; }
    void endTurn();

private:
    Fighter m_fighter;
    Int m_site;
    Int m_life;
    Int m_lingeringDamage = 0;
    std::vector<Buff> m_buffs;
    std::map<Int, Int> m_readyInRound;
};

}  // namespace server
