#pragma once

// Equipment, and the jobs that may use an item or a skill. A missing row gives 0 or "", silently.

#include <string>
#include <vector>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/GameConstants.h"

void initSysEquipData();
void initSysJobData();

unsigned equipGetDataParam(int externId, EquipmentColumn column);
unsigned equipPreFixGetDataParam(int prefixId, EquipPrefixColumn column);
unsigned equipRoleGetDataParam(int roleId, EquipmentDressColumn column);
/// The instance that the role wears there, or 0.
int wornEquipment(int roleId, EquipSite site);
/// All that it wears, in the order of the sites.
std::vector<int> wornEquipment(int roleId);
bool isDressEquip(int roleId, int externId);

/// The item ids of the gems in an instance's holes, in their order.
std::vector<int> inlaidGems(int externId);
/// Whether an instance shows the gem mark, for which only its first three open holes count.
bool isEquipInlay(int externId);

/// The first recipe for that site among the levels of a band, where band 3 is levels 21 to 30; 0 for none.
int getManufactureIDByPartAndLevel(EquipSite site, int band);

/// The screens number their slots from 1, row by row over two columns; the left column holds the first four sites.
EquipSite changeUIIndexToData(int slot);
std::string getEquipImgBySite(int slot);

/// The rate by which a quality scales the values of a partner or a beast.
int getQualityMultiple(int quality);

unsigned roleJobInfoGetDataParam(int job, RoleJobInfoColumn column);
std::string roleJobInfoGetDataStr(int job, RoleJobInfoColumn column);
unsigned partnerJobInfoGetDataParam(int job, PartnerJobInfoColumn column);
unsigned roleJobLimitGetDataParam(int limitId, RoleJobLimitColumn column);
unsigned partnerJobLimitGetDataParam(int limitId, PartnerJobLimitColumn column);
bool roleJobInLimitId(int job, int limitId);
bool partnerJobInLimitId(int job, int limitId);

/// The job that an item or an equipment instance is bound to; 0 and "全职业" for none.
int getRoleJobIDByEquimentAndItem(int id);
std::string getRoleJobNameByEquimentAndItem(int id);
