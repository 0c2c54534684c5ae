#pragma once

// What the player is shown when the data model changes money, levels or attributes.

#include "client/Classes/DataStructs/GameConstants.h"

class CPartnerBeginCombAttri;
class CRoleCombAttri;

void showMoneyChange(EMONEY kind, int amount);
void playLevelUpEffect();
/// Tells the player, and the hub, whose guide and townsfolk depend on the level.
void announceLevel(int level);

/// Lists the fighting attributes that differ, if any do.
void showRoleAttriInc(const CRoleCombAttri& after, const CRoleCombAttri& before);
void showPartnerAttriInc(const CPartnerBeginCombAttri& after, const CPartnerBeginCombAttri& before);
