/*
 * Opens the maid, house and fruit tables and reads level-dependent settings in two steps: the
 * signed-in role's record gives a level, and that level is then the row id in the settings table.
 */
#include "client/Classes/DataStructs/HouseData.h"

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/RoleData.h"

void initSysmaidData() {
    openTables<MaidInfoColumn, HouseInfoColumn>();
}

void initUmaidData() {
    openTables<MaidColumn>();
}

void initSysfruitData() {
    openTables<FruitposInfoColumn, FruitPickInfoColumn, FruitInfoColumn, SeedInfoColumn>();
}

void initUfruitData() {
    openTables<FruitposColumn>();
}

unsigned GetMaidsSysDataParamByRole(MaidInfoColumn column) {
    return numberAt(numberAt(getRoleID(), MaidColumn::Lv), column);
}

std::string GetMaidsSysDataStrByRole(MaidInfoColumn column) {
    return textAt(numberAt(getRoleID(), MaidColumn::Lv), column);
}

// The house level is kept in the maid record, beside the maid's own level.
unsigned GetHousesSysDataByRole(HouseInfoColumn column) {
    return numberAt(numberAt(getRoleID(), MaidColumn::HouseLv), column);
}
