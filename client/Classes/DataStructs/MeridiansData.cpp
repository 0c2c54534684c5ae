/*
 * Turns the levels of a role's meridians into equipment and suit bonuses. The role's row holds the
 * levels, while system tables say which equipment site each meridian affects and which suit level
 * unlocks which attributes. For a given piece of equipment, its site is found first, then that it
 * is worn, and only then are the meridian rates summed.
 */
#include "client/Classes/DataStructs/MeridiansData.h"

#include <algorithm>

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/ItemData.h"
#include "client/Classes/DataStructs/RoleData.h"

namespace {

constexpr unsigned kRatePerLevel = 500;

bool isMeridian(int number) {
    return number >= 1 && number <= kMeridianCount;
}

}  // namespace

int CRoleMeridians::level(int meridian) const {
    // A view without a row reads as level 0, and so does a number outside 1 to 8, which would
    // otherwise address a column that holds no meridian level.
    return *this && isMeridian(meridian) ? getDataParam(nthColumn(MeridiansColumn::DuLv, meridian)) : 0;
}

void CRoleMeridians::setLevel(int meridian, int level) {
    if (isMeridian(meridian)) setDataParam(nthColumn(MeridiansColumn::DuLv, meridian), level);
}

// Several meridians may affect one site, and their rates add up: levels 3 and 2 give (3 + 2) * 500
// = 2500.
int CRoleMeridians::getEquipmentAddPercentByPosition(EquipSite site) const {
    unsigned rate = 0;
    for (int meridian = 1; meridian <= kMeridianCount; ++meridian) {
        const auto info = rowAt<MeridiansInfoColumn>(meridian);
        if (info.as<EquipSite>(MeridiansInfoColumn::EffectEquipType) == site) rate += level(meridian) * kRatePerLevel;
    }
    return rate;
}

// One untrained meridian is enough to hold the result at 0.
int CRoleMeridians::getMeridiansSuitLv() const {
    int lowest = level(1);
    for (int meridian = 2; meridian <= kMeridianCount; ++meridian) lowest = std::min(lowest, level(meridian));
    return lowest;
}

void CRoleMeridians::getSuitAddPercent(CAttri* percent) const {
    using Column = MeridiansSuitColumn;
    const int reached = getMeridiansSuitLv();
    // Suit rows are taken to be numbered from 1 without gaps, as the row count serves as the last
    // id.
    for (int index = 1; index <= meridiansSuitGetMaxLevel(); ++index) {
        const auto suit = rowAt<Column>(index);
        // Skips rather than stops, so the thresholds need not ascend, and every suit reached adds
        // to the others.
        if (reached < suit.as<int>(Column::MeridiansSuitLv)) continue;
        percent->addAttriByCombineType(suit.number(Column::AddAttirCombineId), suit.number(Column::AddAttirPercent));
    }
}

void initSysMeridiansData() {
    openTables<MeridiansLevelColumn, MeridiansSuitColumn, MeridiansInfoColumn>();
}

unsigned meridiansInfoGetDataParam(int meridian, MeridiansInfoColumn column) {
    return numberAt(meridian, column);
}

std::string meridiansInfoGetDataStr(int meridian, MeridiansInfoColumn column) {
    return textAt(meridian, column);
}

unsigned meridiansLevelGetDataParam(int level, MeridiansLevelColumn column) {
    return numberAt(level, column);
}

unsigned meridiansSuitGetDataParam(int suit, MeridiansSuitColumn column) {
    return numberAt(suit, column);
}

int meridiansLevelGetMaxLevel() {
    return merdians_Level_Instacne()->size();
}

int meridiansSuitGetMaxLevel() {
    return merdians_Suit_Instacne()->size();
}

int getMeridiansAddPercent(int externId, int roleId) {
    // Role 0 must be resolved first, because both the worn check and the meridian view below need
    // the real id.
    roleId = roleOrSignedIn(roleId);
    const EquipSite site = itemExpendOf(numberAt(externId, EquipmentColumn::EquipId)).site();
    // An instance without a row has item id 0, whose values are all 0, so its site is 0 as well. A
    // piece that this role does not wear gets nothing.
    if (!isEquipSite(site) || wornEquipment(roleId, site) != externId) return 0;
    return CRoleMeridians{roleId}.getEquipmentAddPercentByPosition(site);
}
