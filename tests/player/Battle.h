#pragma once

#include "tests/player/Player.h"

class BattleArmatureWidget;

/// The ways through a battle.
namespace battle {

/// Opens the replay of a fight against a full side of foes at the role's level.
void openFullFight(Player& player);
/// Who stands on a site, counted from 0, of the running battle; null for nobody.
BattleArmatureWidget* combatant(int site);

/// Waits for the ending and its close button.
void watch(Player& player);
/// Watches to the end and closes the battle.
void finish(Player& player);

}  // namespace battle
