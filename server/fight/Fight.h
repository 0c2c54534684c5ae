#pragma once

#include "server/fight/FightRecord.h"

// Fights as features use them: `fight(role, monsterTeam(role.data(), {{kind, level}}).scale(share))`.
namespace server {

struct Outcome {
    bool won;
    /// For `GetFightRecord`.
    Int key;
    /// The life that the foes have lost in all.
    Int damageDealt;
};

/// Fights with the role's team on the left, and keeps the record for a while.
Outcome fight(Role& role, const Team& foes);
/// The same against a row of `minglei_beast_info`; a win can then be claimed.
Outcome fightEncounter(Role& role, Int encounter);

/// Whether the role's last fight against the encounter was won, and the win not yet claimed.
bool hasVictory(Role& role, Int encounter);
/// Uses that win up, so that one fight earns one reward.
void claimVictory(Role& role, Int encounter, Error ifNone);

/// One of the role's recent fights: "won", "left_power", "right_power" and "section_1" to "section_5".
const Row& keptFight(Role& role, Int key);

}  // namespace server
