#pragma once

// The role's eight meridians: each strengthens the equipment of one site, and the lowest of them unlocks suit bonuses.

#include <concepts>
#include <string>

#include "client/Classes/DataStructs/BaseDataPack.h"
#include "client/Classes/DataStructs/CAttri.h"

/// They are numbered from 1.
inline constexpr int kMeridianCount = 8;

/// A view of one row of `meridians_u`.
class CRoleMeridians : public BaseDataPack {
public:
    explicit CRoleMeridians(dbDataSet* table = merdians_Role_Instacne()) : BaseDataPack{table} {}
    explicit CRoleMeridians(std::integral auto roleId) : CRoleMeridians{} { setID(roleId); }

    int level(int meridian) const;
    void setLevel(int meridian, int level);

    /// The rate by which the base attribute of the equipment worn there is raised.
    int getEquipmentAddPercentByPosition(EquipSite site) const;
    /// The lowest of the levels.
    int getMeridiansSuitLv() const;
    /// Adds the rates of every unlocked suit.
    void getSuitAddPercent(CAttri* percent) const;

    void classToData() override { setDataParam(MeridiansColumn::RoleId, id()); }
};

void initSysMeridiansData();

unsigned meridiansInfoGetDataParam(int meridian, MeridiansInfoColumn column);
std::string meridiansInfoGetDataStr(int meridian, MeridiansInfoColumn column);
unsigned meridiansLevelGetDataParam(int level, MeridiansLevelColumn column);
unsigned meridiansSuitGetDataParam(int suit, MeridiansSuitColumn column);
int meridiansLevelGetMaxLevel();
int meridiansSuitGetMaxLevel();

/// The site's bonus for an instance that the role wears on its own site, else 0. Role 0 is the signed-in role.
int getMeridiansAddPercent(int externId, int roleId = 0);
