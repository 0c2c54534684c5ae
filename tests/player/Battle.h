#pragma once

#include "tests/player/Player.h"

/// The ways through a battle that has just been opened.
namespace battle {

/// Waits for the ending and its close button.
void watch(Player& player);
/// Watches to the end and closes the battle.
void finish(Player& player);

}  // namespace battle
