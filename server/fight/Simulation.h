#pragma once

#include "server/fight/FightRecord.h"

namespace server {

/// The left side has lost when the right one still stands after this round.
constexpr Int kLastRound = 20;

/// Fights it out. Each round the divine weapons go first, then the fighters by speed, then the beasts whose side has
/// the rage for it.
FightRecord simulate(const GameData& data, const Team& left, const Team& right, Random& random);

}  // namespace server
