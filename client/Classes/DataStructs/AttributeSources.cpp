/*
 * Turns table records into attribute figures, one source at a time. `getAttriData` applies a
 * source's own `rate` to its values, while `percent` is only handed out by `getAttriPerCent` for
 * the caller to apply to a total. Larger sources are built from smaller ones through `include`,
 * which takes their finished figures. The figures are a snapshot, so after a change in the tables
 * a source must be made again or, for equipment, be given its id again.
 */
#include "client/Classes/DataStructs/AttributeSources.h"

#include <algorithm>

#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/MeridiansData.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/PartnerGrowth.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/DataStructs/SkillLists.h"

namespace {

// A talent of 30 gives a rate of 300.
constexpr unsigned kRatePerTalent = 10;

constexpr std::pair<EBASEATTRI, RoleColumn> kBaseStats[] = {
    {EBASEATTRI::Ti, RoleColumn::Ti},   {EBASEATTRI::Bi, RoleColumn::Bi},     {EBASEATTRI::Nei, RoleColumn::Nei},
    {EBASEATTRI::Gen, RoleColumn::Gen}, {EBASEATTRI::Jing, RoleColumn::Jing},
};

constexpr std::pair<EBASEATTRI, PartnerColumn> kTrainedValues[] = {
    {EBASEATTRI::Hit, PartnerColumn::DuanweiMingzhong}, {EBASEATTRI::Evade, PartnerColumn::DuanweiEvade},
    {EBASEATTRI::Crit, PartnerColumn::DuanweiCrit},     {EBASEATTRI::Toughness, PartnerColumn::DuanweiRenxing},
    {EBASEATTRI::Speed, PartnerColumn::DuanweiSpeed},
};

// One track can raise two attributes: the rate of the attack track goes to both Crit and Hit.
constexpr std::pair<EBASEATTRI, ECOMBATTRI> kRaisedByTrack[] = {
    {EBASEATTRI::Speed, ECOMBATTRI::Hp},      {EBASEATTRI::Crit, ECOMBATTRI::Attack},
    {EBASEATTRI::Hit, ECOMBATTRI::Attack},    {EBASEATTRI::Toughness, ECOMBATTRI::Defence},
    {EBASEATTRI::Evade, ECOMBATTRI::Defence},
};

/// The attribute combination of each bonus of a passive skill, and the column that names its size.
constexpr std::pair<SkillInfoColumn, SkillInfoColumn> kPassiveBonuses[] = {
    {SkillInfoColumn::Autoskill1, SkillInfoColumn::Autoskill1ShuzhiId},
    {SkillInfoColumn::Autoskill2, SkillInfoColumn::Autoskill2ShuzhiId},
};

// Attack skills add nothing here, nor does an empty site with id 0 or a skill at level 0.
void addPassiveSkill(CAttri& values, int skillId, int level) {
    if (skillId == 0 || level == 0 || isAttackSkill(skillId)) return;

    for (const auto& [combination, source] : kPassiveBonuses) {
        // The skill's row names a column of the table of sizes, and the skill's level picks the
        // row there. A 5 here at level 3 means column 5 of row 3.
        const unsigned sizeColumn = numberAt(skillId, source);
        if (sizeColumn == 0) continue;
        values.addAttriByCombineType(numberAt(skillId, combination),
                                     autoSkillGetDataParam(level, static_cast<AutoskillShuzhiColumn>(sizeColumn)));
    }
}

using SlotReader = int (RoleAnimal::*)(int slot) const;

// The two readers make one loop serve both the gas field and the matrix, whose slots have the same
// form. A missing beast gives an empty set.
CAttri beastBonuses(int externId, SlotReader combinationOf, SlotReader sizeOf) {
    const RoleAnimal beast{externId};
    CAttri values;
    for (int slot = 1; beast && slot <= kAnimalBonusSlots; ++slot) {
        const int combination = (beast.*combinationOf)(slot);
        if (combination == 0) continue;
        const unsigned size = (beast.*sizeOf)(slot);
        // A combination can raise several attributes, each by its own factor: a size of 50 with a
        // factor of 2 adds 100, and a factor of 0 adds nothing.
        for (const EBASEATTRI attribute : kFightAttributes) {
            values.addAttri(attribute, size * getAttriCombDataParam(combination, attribute));
        }
    }
    return values;
}

}  // namespace

unsigned CAttriCal::getAttriData(EBASEATTRI attribute) const {
    // Kept as a double because whole-number division would lose a rate below `kRateUnit`. A rate
    // of half that unit turns 200 into 300, and a rate of 0 leaves the value as it is.
    const double rate = m_module.rate.getAttri(attribute);
    return truncated(m_module.value.getAttri(attribute) * (rate / kRateUnit + 1.0));
}

// The source's `rate` is already worked into what is added, so it must not be copied as well. Its
// `percent` is not carried over.
void CAttriCal::include(const CAttriCal& source) {
    for (const EBASEATTRI attribute : kFightAttributes)
        m_module.value.addAttri(attribute, source.getAttriData(attribute));
}

CRoleAttri::CRoleAttri(int roleId) {
    const auto role = rowAt<RoleColumn>(roleId);
    const auto level = rowAt<RoleLevelAttriColumn>(role.number(RoleColumn::Level));
    // Without a row for the level the base stats are left out too.
    if (!level) return;

    for (const EBASEATTRI attribute : kFightAttributes) {
        // The column is found by counting from Hp, so the table must keep its columns in the order
        // of the attributes.
        m_module.value.setAttri(attribute, level.number(nthColumn(RoleLevelAttriColumn::Hp, attribute)));
    }
    for (const auto& [attribute, column] : kBaseStats) m_module.value.setAttri(attribute, role.number(column));
}

void CEquipQianZhuiAttri::setEquipmentId(int externId) {
    // Cleared before the early return, so that an object given a new piece never keeps the prefix
    // of the last one.
    m_module = {};
    const auto piece = rowAt<EquipmentColumn>(externId);
    const unsigned prefixId = piece.number(EquipmentColumn::PreifxId);
    if (prefixId == 0) return;

    const auto prefix = rowAt<EquipPrefixColumn>(prefixId);
    // The prefix says which attributes rise and the piece says by how much. If both types name the
    // same attribute, 10 and 15 add up to 25.
    m_module.value.addAttri(prefix.as<EBASEATTRI>(EquipPrefixColumn::AttriType1),
                            piece.number(EquipmentColumn::PreifxV1));
    m_module.value.addAttri(prefix.as<EBASEATTRI>(EquipPrefixColumn::AttriType2),
                            piece.number(EquipmentColumn::PreifxV2));
}

CRoleEquipQianZhuiAttri::CRoleEquipQianZhuiAttri(int roleId) {
    const std::vector<int> worn = wornEquipment(roleId);
    // The test is needed because `back` must not be called on an empty list.
    if (!worn.empty()) include(CEquipQianZhuiAttri{worn.back()});
}

void CEquipAttri::setEquipmentId(int externId) {
    // This assignment drops the figures of an earlier piece, so it has to come before the prefix
    // and the gems, which add to it.
    m_module.value = equipmentBaseAndStars(externId, getMeridiansAddPercent(externId));
    include(CEquipQianZhuiAttri{externId});
    for (const int gem : inlaidGems(externId)) {
        for (const auto [combination, value] : itemExpendOf(gem).bonuses()) {
            m_module.value.addAttriByCombineType(combination, value);
        }
    }
}

CRoleEquipAttri::CRoleEquipAttri(int roleId) {
    for (const int piece : wornEquipment(roleId)) include(CEquipAttri{piece});
}

CSkillAttri::CSkillAttri(int roleId) {
    const auto skills = CRoleSkillList::create(roleId);
    if (!skills) return;
    for (const auto [id, level] : skills->learned()) addPassiveSkill(m_module.value, id, level);
}

CWuhunAttri::CWuhunAttri() {
    // Only `percent` is filled, so `getAttriData` gives 0 for this source.
    CRoleMeridians{getRoleID()}.getSuitAddPercent(&m_module.percent);
}

CPartnerAttri::CPartnerAttri(int externId) {
    const CRolePartner partner{externId};
    const int level = getRoleLevel();
    const int job = partner.getInfoInt(PartnerInfoColumn::JobId);
    const int multiple = getQualityMultiple(partner.getInfoInt(PartnerInfoColumn::Quality));
    for (const EBASEATTRI attribute : kFightAttributes) {
        // The figure for the role's level and the partner's job is scaled by the multiple of the
        // partner's quality.
        m_module.value.addAttri(attribute, calPerCent(getPartnerLevelAttriDataParam(level, attribute, job), multiple));
    }
}

CPartnerDuanwei::CPartnerDuanwei(int externId) {
    const CRolePartner partner{externId};
    if (!partner) return;

    // A partner without a dan skips these three, but its trained values still count. The two
    // groups share no attribute, so setting cannot overwrite.
    if (const int dan = getLevel(partner.getTotalScore())) {
        m_module.value.setAttri(EBASEATTRI::Hp, getAddHp(dan));
        m_module.value.setAttri(EBASEATTRI::Attack, getAddAttack(dan));
        m_module.value.setAttri(EBASEATTRI::Defence, getAddDef(dan));
    }
    for (const auto& [attribute, column] : kTrainedValues)
        m_module.value.setAttri(attribute, partner.getDataParam(column));
}

CPartnerSkill::CPartnerSkill(int externId) {
    const auto skills = CPartnerSkillList::create(externId);
    if (!skills) return;
    for (const int id : skills->passiveSites) addPassiveSkill(m_module.value, id, skills->getSkillLv(id));
}

CPartnerAstrolabe::CPartnerAstrolabe(int externId) {
    const CRolePartner partner{externId};
    for (const auto& [attribute, track] : kRaisedByTrack) {
        m_module.percent.setAttri(attribute, partner.getAstrolabeProbability(track));
    }
}

CPartnerTalent::CPartnerTalent(int externId) {
    const CRolePartner partner{externId};
    if (!partner) return;

    // Talent above the partner's ceiling does not count: 120 with a ceiling of 100 gives a rate of
    // 1000.
    const int talent = std::min(partner.getTalent(), getTotalTalentFromExternalID(externId));
    for (const EBASEATTRI attribute : kEnumRange<EBASEATTRI::Hp, EBASEATTRI::InnerDefence>) {
        m_module.percent.setAttri(attribute, talent * kRatePerTalent);
    }
}

CAnimalMatrix::CAnimalMatrix(int externId) {
    m_module.value = beastBonuses(externId, &RoleAnimal::getMatrixAttriType, &RoleAnimal::getMatrixAddValue);
}

CAnimalGas::CAnimalGas(int externId) {
    m_module.value = beastBonuses(externId, &RoleAnimal::getGasAttriType, &RoleAnimal::getGasAddValue);
}

CAttri equipmentBaseAndStars(int externId, int meridianRate) {
    using Column = EquipmentColumn;
    const auto piece = rowAt<Column>(externId);
    // The two rates are summed and applied once, so they do not compound: 10 and 5 act as 15.
    const int rate = meridianRate + piece.number(Column::CuilianLevelPercent);

    CAttri values;
    values.addAttri(piece.as<EBASEATTRI>(Column::BaseAttriType), calPerCentAdd(piece.number(Column::BaseAttriV), rate));
    for (const EBASEATTRI attribute : kStarAttributes) {
        // Stars are added after the rate has been applied, so neither tempering nor meridians
        // raise them.
        values.addAttri(attribute, piece.number(nthColumn(Column::HpStar, attribute)));
    }
    return values;
}
