#pragma once

// What the settings and the game's tables say about the battlefield. An entry that the settings lack reads as zeros.

#include <string>

#include "client/Classes/Scenes/Battle/BattleArmatureWidget.h"
#include "client/Classes/Scenes/Battle/BattleData.h"
#include "client/KelData/Settings/ConfigData.h"

namespace BattleSetup {

const settings::Battle& config();
settings::Role placeOf(int site);
settings::ReadyAnimation openingStep(int step);

/// Where a site's combatant stands once it has come in, in window coordinates.
engine::Vec2 homeOf(int site);
/// The combatant of a record, outside the window unless it is a shenbing. It has no model if the record names nobody.
BattleNodeClass nodeOf(const Siterecord& record);

/// The armature of a skill's effect, and how far it is lowered.
std::string effectModel(int skillId);
int effectDrop(int skillId);

}  // namespace BattleSetup
