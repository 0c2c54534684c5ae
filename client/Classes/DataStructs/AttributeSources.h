#pragma once

// One small calculator for each source of attributes. Each reads the tables once, when it is made; a source that is
// missing contributes nothing.

#include "client/Classes/DataStructs/CAttri.h"

/// What one source contributes.
struct CAttriModule {
    /// Rates that raise the owner's total over all its sources.
    CAttri percent;
    /// Rates that raise this source's own values.
    CAttri rate;
    CAttri value;
};

class CAttriCal {
public:
    unsigned getAttriPerCent(EBASEATTRI attribute) const { return m_module.percent.getAttri(attribute); }
    unsigned getAttriData(EBASEATTRI attribute) const;

protected:
    /// Adds the fighting attributes of another source.
    void include(const CAttriCal& source);

    CAttriModule m_module;
};

/// The role's level and its five base stats.
struct CRoleAttri : CAttriCal {
    explicit CRoleAttri(int roleId);
};

/// The prefix of one piece of equipment.
struct CEquipQianZhuiAttri : CAttriCal {
    explicit CEquipQianZhuiAttri(int externId) { setEquipmentId(externId); }
    void setEquipmentId(int externId);
};

/// The prefix of the last site that is worn, which thus counts twice.
struct CRoleEquipQianZhuiAttri : CAttriCal {
    explicit CRoleEquipQianZhuiAttri(int roleId);
};

/// One piece of equipment: prefix, base attribute, stars and gems.
struct CEquipAttri : CAttriCal {
    explicit CEquipAttri(int externId) { setEquipmentId(externId); }
    void setEquipmentId(int externId);
};

/// All that the role wears.
struct CRoleEquipAttri : CAttriCal {
    explicit CRoleEquipAttri(int roleId);
};

/// The passive skills that the role has learned.
struct CSkillAttri : CAttriCal {
    explicit CSkillAttri(int roleId);
};

/// The rates of the signed-in role's meridian suits.
struct CWuhunAttri : CAttriCal {
    CWuhunAttri();
};

/// A partner's job and quality, at the signed-in role's level.
struct CPartnerAttri : CAttriCal {
    explicit CPartnerAttri(int externId);
};

/// A partner's dan and its five trained values.
struct CPartnerDuanwei : CAttriCal {
    explicit CPartnerDuanwei(int externId);
};

/// The passive skills that a partner has equipped.
struct CPartnerSkill : CAttriCal {
    explicit CPartnerSkill(int externId);
};

/// The rates of a partner's astrolabe.
struct CPartnerAstrolabe : CAttriCal {
    explicit CPartnerAstrolabe(int externId);
};

/// The rates of a partner's talent.
struct CPartnerTalent : CAttriCal {
    explicit CPartnerTalent(int externId);
};

struct CAnimalMatrix : CAttriCal {
    explicit CAnimalMatrix(int externId);
};

struct CAnimalGas : CAttriCal {
    explicit CAnimalGas(int externId);
};

/// The base attribute of a piece of equipment, raised by its tempering and by `meridianRate`, and its stars.
CAttri equipmentBaseAndStars(int externId, int meridianRate);
