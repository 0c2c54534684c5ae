#pragma once

// The one number by which the screens show how strong something is. The server does not fight by it.

#include "client/Classes/DataStructs/CAttri.h"

class CAttriCal;

/// Adds up attributes and weighs them: life at 33 %, the next nine once, the five special ones five times.
class CAttirCombatInit {
public:
    void addAttri(EBASEATTRI attribute, int value) { m_values.addAttri(attribute, value); }
    /// Both add the fighting attributes to those that are there.
    void setAttri(const CAttriCal& source);
    void setAttri(const CAttri& values);

    int getCombat() const;

private:
    CAttri m_values;
};

int getRoleCombat(int roleId);
int getPartnerCombat(int roleId, int externId);
int getAnimalCombat(int externId);
/// Of the partners and of the beast that are in the role's formation.
int getRolePartnerCombat(int roleId);
int getRoleAnimalCombat(int roleId);
int getTotalCombat(int roleId);

/// Of an equipment instance, without its prefix, or of a piece of the catalogue.
int getEquipmentCombat(int id, bool withMeridians);

/// What an equipped attack skill of that level adds.
int getActionSkillCombat(int level);
int getRoleSkillActionCombat(int roleId);
int getPartnerSkillActionCombat(int externId);
int getAnimalSkillActionCombat(int externId);
