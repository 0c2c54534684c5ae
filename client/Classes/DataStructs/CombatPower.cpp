/*
 * Turns attributes and skill levels into one score. Attributes are summed in a `CAttirCombatInit`
 * and weighed by `getCombat`, and the worth of the skills is added on top. Role, partner and beast
 * each have such a sum, and `getTotalCombat` joins that of the role with those of its formation.
 * Equipment is scored with the same weights but without skills.
 */
#include "client/Classes/DataStructs/CombatPower.h"

#include <cmath>

#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/AttributeSources.h"
#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/ItemData.h"
#include "client/Classes/DataStructs/MeridiansData.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/SkillLists.h"
#include "client/KelData/KelUtilities/KelLog.h"

// The sums are unsigned throughout, so that a wild record from the server wraps and does not overflow.
namespace {

constexpr double kLifePercent = 33.0;
constexpr unsigned kSpecialWeight = 5;
constexpr double kSkillExponent = 1.4;
constexpr double kSkillFactor = 30.0;

unsigned combatOf(const auto&... sources) {
    // All sources are summed before the weighing, so life is truncated once and not per source.
    CAttirCombatInit combat;
    (combat.setAttri(sources), ...);
    return combat.getCombat();
}

unsigned combatOfSkills(const LearnedSkills& skills, std::span<const int> ids) {
    unsigned total = 0;
    for (const int id : ids) {
        if (id != 0) total += getActionSkillCombat(skills.getSkillLv(id));
    }
    return total;
}

}  // namespace

void CAttirCombatInit::setAttri(const CAttriCal& source) {
    // Uses `addAttri`, because `CAttri::setAttri` would replace earlier values and spread attack
    // and defence over their parts.
    for (const EBASEATTRI attribute : kFightAttributes) addAttri(attribute, source.getAttriData(attribute));
}

void CAttirCombatInit::setAttri(const CAttri& values) {
    for (const EBASEATTRI attribute : kFightAttributes) addAttri(attribute, values.getAttri(attribute));
}

int CAttirCombatInit::getCombat() const {
    unsigned combat = truncated(m_values.getAttri(EBASEATTRI::Hp) * kLifePercent / 100.0);
    for (const EBASEATTRI attribute : kEnumRange<EBASEATTRI::OuterAttack, EBASEATTRI::HiddenForce>) {
        // Depends on the order of the enum: up to `Speed` the weight is 1, after it 5. Life 1000,
        // outer attack 200 and a special attribute of 10 give 330 + 200 + 50 = 580.
        combat += m_values.getAttri(attribute) * (attribute <= EBASEATTRI::Speed ? 1 : kSpecialWeight);
    }
    return combat;
}

int getRoleCombat(int roleId) {
    const unsigned attributes = combatOf(CRoleCombAttri{roleId}.values());
    const unsigned skills = getRoleSkillActionCombat(roleId);
    KEL_LOG("role_id:%d getCombat:%d, RoleSkillActionCombat:%d\n", roleId, attributes, skills);
    return attributes + skills;
}

int getPartnerCombat(int roleId, int externId) {
    const unsigned attributes = combatOf(CPartnerBeginCombAttri{roleId, externId}.values());
    const unsigned skills = getPartnerSkillActionCombat(externId);
    KEL_LOG("partner combat :%d , PartnerSkillActionCombat : %d", attributes, skills);
    return attributes + skills;
}

int getAnimalCombat(int externId) {
    return combatOf(CAnimalGas{externId}, CAnimalMatrix{externId}) + getAnimalSkillActionCombat(externId);
}

int getRolePartnerCombat(int roleId) {
    unsigned total = 0;
    for (const int partner : getInwarPartnerIds(roleId)) total += getPartnerCombat(roleId, partner);
    return total;
}

int getRoleAnimalCombat(int roleId) {
    const int beast = getAnimalsDataParam(AnimalRoleColumn::AnimalInwar, roleId);
    return beast != 0 ? getAnimalCombat(beast) : 0;
}

int getTotalCombat(int roleId) {
    const unsigned role = getRoleCombat(roleId);
    const unsigned partners = getRolePartnerCombat(roleId);
    const unsigned beast = getRoleAnimalCombat(roleId);
    KEL_LOG("getRoleCombat: %d, getRolePartnerCombat: %d, getRoleAnimalCombat: %d\n", role, partners, beast);
    return role + partners + beast;
}

int getEquipmentCombat(int id, bool withMeridians) {
    CAttirCombatInit combat;
    const auto add = [&](itemExpend::Bonus bonus) {
        // An id that is no attribute is dropped by `CAttri`, which matters for the combination ids
        // of gems.
        combat.addAttri(static_cast<EBASEATTRI>(bonus.attribute), bonus.value);
    };

    if (isOriItemId(id)) {
        // A catalogue piece of equipment counts by its first bonus alone; other catalogue items
        // score 0.
        if (itemTypeOf(id) == ItemType::Equipment) add(itemExpendOf(id).bonuses().front());
        return combat.getCombat();
    }

    combat.setAttri(equipmentBaseAndStars(id, withMeridians ? getMeridiansAddPercent(id) : 0));
    // Unlike on the role, a gem's combinations are taken for plain attribute ids here.
    for (const int gem : inlaidGems(id)) {
        for (const auto bonus : itemExpendOf(gem).bonuses()) add(bonus);
    }
    return combat.getCombat();
}

int getActionSkillCombat(int level) {
    // Level 1 adds 0, level 2 adds 30 and level 11 adds 753, since 10^1.4 is about 25.12. The test
    // keeps a negative base from `pow`, which would give NaN.
    return level > 0 ? truncated(std::pow(level - 1, kSkillExponent) * kSkillFactor) : 0;
}

int getRoleSkillActionCombat(int roleId) {
    const auto skills = CRoleSkillList::create(roleId);
    return skills ? combatOfSkills(*skills, skills->sites) : 0;
}

int getPartnerSkillActionCombat(int externId) {
    const auto skills = CPartnerSkillList::create(externId);
    if (!skills) return 0;
    // This one id is held outside the attack sites, so it gets a list of its own. The temporary
    // array lives until the full expression ends, which covers the call.
    return combatOfSkills(*skills, std::array{skills->getMaterSkillId()}) +
           combatOfSkills(*skills, skills->attackSites);
}

int getAnimalSkillActionCombat(int externId) {
    // The level stands in the beast's own row, so there is no skill list to sum.
    return getActionSkillCombat(numberAt(externId, AnimalColumn::SkillLevel));
}
