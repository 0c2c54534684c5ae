#pragma once

#include <array>
#include <string>

#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "server/fight/FightRecord.h"
#include "tests/player/Player.h"

/// The ways through a battle.
namespace battle {

/// Opens the replay of a fight against a full side of foes at the role's level.
void openFullFight(Player& player);
/// Opens a sparring fight, by default as the hub's map does.
void spar(Player& player, BattleScene::Origin origin = BattleScene::Origin::MapButton);
/// The same, with a record that the relay makes of those sections.
void replay(Player& player, const std::array<std::string, server::kRecordSections>& sections,
            BattleScene::Origin origin = BattleScene::Origin::MapButton);
/// Who stands on a site, counted from 0, of the running battle; null for nobody.
BattleArmatureWidget* combatant(int site);

/// Waits for the ending and its close button.
void watch(Player& player);
/// Watches to the end and closes the battle.
void finish(Player& player);

}  // namespace battle
