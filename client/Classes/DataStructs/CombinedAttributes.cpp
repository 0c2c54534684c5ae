/*
 * Adds up each fighting attribute over its sources and raises the sum by a rate, all inside the
 * constructors. Each constructor builds its sources for the ids it is given, walks
 * `kFightAttributes` and stores the results in `m_values`, which the getters then read. An id of 0
 * returns before any source is built.
 */
#include "client/Classes/DataStructs/CombinedAttributes.h"

#include "client/Classes/DataStructs/AttributeSources.h"
#include "client/KelData/KelUtilities/KelLog.h"

namespace {

// The fold needs at least one source and adds in unsigned arithmetic.
unsigned sumOf(EBASEATTRI attribute, const auto&... sources) {
    return (... + sources.getAttriData(attribute));
}

}  // namespace

CRoleCombAttri::CRoleCombAttri(int roleId) {
    if (roleId == 0) return;

    const CRoleAttri level{roleId};
    const CRoleEquipQianZhuiAttri prefix{roleId};
    const CRoleEquipAttri equipment{roleId};
    const CSkillAttri skills{roleId};
    const CWuhunAttri suits;
    for (const EBASEATTRI attribute : kFightAttributes) {
        const double rate = suits.getAttriPerCent(attribute);
        const unsigned sum = sumOf(attribute, level, prefix, equipment, skills);
        // `rate` is a double, so the division keeps its fraction: a rate of 2500 on a sum of 400
        // gives 1.25 * 400 = 500.
        m_values.setAttri(attribute, truncated((rate / kRateUnit + 1.0) * sum));
    }
}

CPartnerBeginCombAttri::CPartnerBeginCombAttri(int roleId, int externId) {
    if (roleId == 0) {
        KEL_LOG("m_role_id error!, m_role_id:%d", roleId);
        return;
    }
    if (externId == 0) {
        KEL_LOG("m_partner_exid error!, m_partner_exid:%d", externId);
        return;
    }

    const CPartnerAttri job{externId};
    const CPartnerDuanwei dan{externId};
    const CPartnerSkill skills{externId};
    const CPartnerAstrolabe astrolabe{externId};
    const CPartnerTalent talent{externId};
    for (const EBASEATTRI attribute : kFightAttributes) {
        // The two rates are added before a single raise, so they don't compound: 1000 and 500
        // count as 1500.
        const int rate = astrolabe.getAttriPerCent(attribute) + talent.getAttriPerCent(attribute);
        m_values.setAttri(attribute, calPerCentAdd(sumOf(attribute, job, dan, skills), rate));
    }
}
