/*
 * Answers questions about equipment instances, what a role wears, gems, recipes and job limits
 * from the database tables. Sites, holes and jobs lie in consecutive columns, so a number counted
 * from 1 picks the column through `nthColumn`, and the lists read a whole run of columns. The init
 * functions open the system tables that the lookups use. Job lookups for an item also go through
 * the item data, after an equipment instance has been traced to its item.
 */
#include "client/Classes/DataStructs/EquipData.h"

#include <algorithm>

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/ItemData.h"

void initSysEquipData() {
    openTables<EqiupQualityLimitColumn, EquipSuitQualityColumn, EquipPrefixColumn, EquipCuilianColumn,
               EquipJinglianColumn, EquipDuanzhaoColumn, EquipSplitColumn, EquipManufactureColumn, EquipSuitColumn>();
}

void initSysJobData() {
    openTables<RoleJobInfoColumn, PartnerJobInfoColumn, RoleJobLimitColumn, PartnerJobLimitColumn>();
}

unsigned equipGetDataParam(int externId, EquipmentColumn column) {
    return numberAt(externId, column);
}

unsigned equipPreFixGetDataParam(int prefixId, EquipPrefixColumn column) {
    return numberAt(prefixId, column);
}

unsigned equipRoleGetDataParam(int roleId, EquipmentDressColumn column) {
    return numberAt(roleId, column);
}

int wornEquipment(int roleId, EquipSite site) {
    // The check keeps `None` and numbers past `Pendant` from picking a column that isn't a site.
    return isEquipSite(site) ? numberAt(roleId, nthColumn(EquipmentDressColumn::Site1, site)) : 0;
}

std::vector<int> wornEquipment(int roleId) {
    return nonZeroNumbers(rowAt<EquipmentDressColumn>(roleId), EquipmentDressColumn::Site1,
                          EquipmentDressColumn::Site8);
}

// Empty sites are left out of the list, so an id of 0 is not found even when a site is free.
bool isDressEquip(int roleId, int externId) {
    return std::ranges::count(wornEquipment(roleId), externId) > 0;
}

std::vector<int> inlaidGems(int externId) {
    return nonZeroNumbers(rowAt<EquipmentColumn>(externId), EquipmentColumn::Inlay1, EquipmentColumn::Inlay5);
}

bool isEquipInlay(int externId) {
    constexpr int kMarkedHoles = 3;
    const auto piece = rowAt<EquipmentColumn>(externId);
    // The clamp bounds the range of columns read below: 5 open holes still read only `Inlay1` to
    // `Inlay3`, and 0 puts the end before `Inlay1`, which leaves nothing to read.
    const int holes = std::clamp(piece.as<int>(EquipmentColumn::InlayOpen), 0, kMarkedHoles);
    return !nonZeroNumbers(piece, EquipmentColumn::Inlay1, nthColumn(EquipmentColumn::Inlay1, holes)).empty();
}

int getManufactureIDByPartAndLevel(EquipSite site, int band) {
    using Column = EquipManufactureColumn;
    constexpr int kLevelsPerBand = 10;
    const int highest = band * kLevelsPerBand;

    for (const auto recipe : rowsOf<Column>()) {
        const int level = recipe.number(Column::Lv);
        // The lower bound is excluded and the upper included, so that bands don't overlap: level
        // 30 belongs to band 3 and level 31 to band 4.
        if (recipe.as<EquipSite>(Column::Buwei) == site && level > highest - kLevelsPerBand && level <= highest) {
            return recipe.number(Column::ManufactureId);
        }
    }
    return 0;
}

EquipSite changeUIIndexToData(int slot) {
    constexpr int kRows = 4;
    const bool isLeft = slot % 2 != 0;
    // Odd slots are on the left. Slot 1 gives 0 + 1, `Helmet`, and slot 3 gives 1 + 1, `Clothes`;
    // slot 2 gives 1 + 4, `Weapon`, and slot 8 gives 4 + 4, `Pendant`. This holds for slots 1 to 8
    // only.
    return static_cast<EquipSite>(slot / 2 + (isLeft ? 1 : kRows));
}

std::string getEquipImgBySite(int slot) {
    return equipSiteFrame(changeUIIndexToData(slot));
}

int getQualityMultiple(int quality) {
    constexpr int kQualityCount = 9;
    constexpr int kRatePerQuality = 2000;
    // Quality 3 gives 6000 in parts of `kRateUnit`. The remainder starts the count again at 9, so
    // quality 12 gives 6000 too.
    return quality % kQualityCount * kRatePerQuality;
}

unsigned roleJobInfoGetDataParam(int job, RoleJobInfoColumn column) {
    return numberAt(job, column);
}

std::string roleJobInfoGetDataStr(int job, RoleJobInfoColumn column) {
    return textAt(job, column);
}

unsigned partnerJobInfoGetDataParam(int job, PartnerJobInfoColumn column) {
    return numberAt(job, column);
}

unsigned roleJobLimitGetDataParam(int limitId, RoleJobLimitColumn column) {
    return numberAt(limitId, column);
}

unsigned partnerJobLimitGetDataParam(int limitId, PartnerJobLimitColumn column) {
    return numberAt(limitId, column);
}

bool roleJobInLimitId(int job, int limitId) {
    // A limit has one column for each job, and any value but 0 admits that job. A missing limit
    // admits none.
    return numberAt(limitId, nthColumn(RoleJobLimitColumn::Job1, job)) != 0;
}

bool partnerJobInLimitId(int job, int limitId) {
    return numberAt(limitId, nthColumn(PartnerJobLimitColumn::PartnerJob1, job)) != 0;
}

int getRoleJobIDByEquimentAndItem(int id) {
    const auto instance = rowAt<EquipmentColumn>(id);
    // The item data is looked up by item id, so an instance is first replaced by its `EquipId`. An
    // id that `isOriItemId` accepts is used as it is, even if an instance has the same number.
    return itemExpendOf(instance && !isOriItemId(id) ? instance.as<int>(EquipmentColumn::EquipId) : id).job();
}

std::string getRoleJobNameByEquimentAndItem(int id) {
    const std::string name = textAt(getRoleJobIDByEquimentAndItem(id), RoleJobInfoColumn::JobName);
    // A job id that has no row ends here as well, not just job 0.
    return name.empty() ? "全职业" : name;
}
