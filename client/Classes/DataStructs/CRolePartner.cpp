/*
 * Reads and changes one partner through its extern id, looking the row up anew at each access.
 * What belongs to the partner's kind is reached in a second step, from the partner's row through
 * its `PartnerId`. Base attributes combine that kind's quality and job with a table by level.
 */
#include "client/Classes/DataStructs/CRolePartner.h"

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/CAttri.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"

namespace {

/// From quality 1 on.
constexpr float kCoefficients[] = {0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f};

}  // namespace

bool CRolePartner::setDataParam(PartnerColumn column, int value) {
    row().set(column, value);
    // Tells whether the row exists, not whether the value changed.
    return static_cast<bool>(*this);
}

bool CRolePartner::isInWar() const {
    const auto formation = rowAt<PartnerRecordeColumn>(getDataParam(PartnerColumn::RoleId));
    // Without the first test, a view with id 0 could match a formation slot that holds 0.
    return *this && (formation.as<int>(PartnerRecordeColumn::InwarPartner1) == m_externId ||
                     formation.as<int>(PartnerRecordeColumn::InwarPartner2) == m_externId);
}

float CRolePartner::getCoefficient() const {
    const int quality = getInfoInt(PartnerInfoColumn::Quality);
    // Quality 3 gives 0.8. The 0 for an unknown quality is what `getBaseAttri` takes as missing.
    return quality >= 1 && quality <= std::ssize(kCoefficients) ? kCoefficients[quality - 1] : 0;
}

int CRolePartner::getBaseAttri(EBASEATTRI attribute) const {
    const int job = getInfoInt(PartnerInfoColumn::JobId);
    const int level = getRoleLevel();
    const float coefficient = getCoefficient();
    if (attribute < EBASEATTRI::Hp || attribute > EBASEATTRI::Speed || coefficient == 0) return -1;
    if (!rowAt<PartnerJobAttriColumn>(job) || !rowAt<PartnerLevelAttriColumn>(level)) return -1;

    // At quality 3 a table value of 201 gives 160.8, so 160.
    return truncated(coefficient * static_cast<int>(getPartnerLevelAttriDataParam(level, attribute, job)));
}

int CRolePartner::getTotalScore() const {
    unsigned score = 0;
    // Runs over neighbouring columns, so a new one placed between these two would count towards
    // the score.
    for (const auto column : kEnumRange<PartnerColumn::DuanweiMingzhong, PartnerColumn::DuanweiRenxing>) {
        score += getDataParam(column);
    }
    return score;
}

int CRolePartner::getTalent() const {
    return *this ? getDataParam(PartnerColumn::Talent) : -1;
}

void CRolePartner::setIncreasedTalent(int gain) {
    row().set(PartnerColumn::Talent, row().number(PartnerColumn::Talent) + gain);
}

std::string CRolePartner::getTalentLevelName(int level) {
    return textAt(level, PartnerTalentUpgradeColumn::TalentName);
}

std::string CRolePartner::getTalentStageName(int stage) {
    return textAt(stage, PartnerTalentStageColumn::TalentStageName);
}

int CRolePartner::getTalentItemId(int level) {
    using Column = PartnerTalentUpgradeColumn;
    return rowOrLog<Column>(level, "talentLevel error! talentLevel:%d").number(Column::ItemId);
}

Row<PartnerInfoColumn> CRolePartner::info() const {
    // Without the test, a missing partner would be looked up as kind 0.
    return *this ? rowAt<PartnerInfoColumn>(getDataParam(PartnerColumn::PartnerId)) : Row<PartnerInfoColumn>{};
}
