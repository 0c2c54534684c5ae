/*
 * Works out VIP levels from recharged gold and keeps a role's daily uses and gift marks.
 * `dataToClass` unpacks the row into flag texts and a level, the status queries read those
 * members, and `RecvAward` changes them and has `classToData` write them back. Use counts and
 * experience skip the members and go straight to the row's columns. Level thresholds are summed
 * from the level table on each call, so `getToVipLevelExp` is the base of the other level
 * functions. The free functions for the signed-in role build a new view per call.
 */
#include "client/Classes/DataStructs/VipData.h"

#include <algorithm>

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/RoleData.h"

namespace {

constexpr int kTopLevel = 10;
constexpr char kTaken = '1';

VipColumn usesColumn(E_VIP_U function) {
    return static_cast<VipColumn>(function);
}

// The limit columns must follow the same order and gaps as the use columns, since only the
// distance from `Func1` is carried over. `StoryRewardCards` (5) and `EliteSweep` (8) are 3 apart,
// so their limits lie 3 columns apart too.
VipInfoColumn limitColumn(E_VIP_U function) {
    return VipInfoColumn::Func1 + (static_cast<int>(function) - static_cast<int>(VipColumn::Func1));
}

// Serves both directions, as reversing twice restores the text. A stored "0100" becomes "0010", so
// index 2 is the taken one.
std::string reversed(const std::string& text) {
    return {text.rbegin(), text.rend()};
}

// An index outside the text counts as not taken, so a short or empty text needs no padding before
// it is read.
bool isTaken(const std::string& flags, int index) {
    return index >= 0 && index < std::ssize(flags) && flags[index] == kTaken;
}

VipRewardStatus statusOf(const std::string& flags, int index) {
    return isTaken(flags, index) ? VipRewardStatus::Taken : VipRewardStatus::Claimable;
}

/// The index comes from a reply, so the text grows only for a level or a tier that the table of `Column` holds.
template <class Column>
void markTaken(std::string& flags, int index) {
    if (index < 0) return;
    if (index >= std::ssize(flags)) {
        // The row is looked up only when the text must grow. Marking 4 in "01" first pads it to
        // "01000" and then gives "01001".
        if (!rowAt<Column>(index)) return;
        flags.resize(index + 1, '0');
    }
    flags[index] = kTaken;
}

/// The pairs of item and count in a row, from the first item's column up to that of `lastItem`.
template <class Column>
std::vector<ItemCount> awardOf(int key, Column lastItem) {
    const auto row = rowAt<Column>(key);
    std::vector<ItemCount> items;
    // Item and count columns alternate, hence the step of 2 and the count at `item + 1`.
    // `lastItem` must therefore be an item column, not a count.
    for (Column item = Column::ItemId1; item <= lastItem; item = item + 2) {
        items.push_back({row.template as<int>(item), row.template as<int>(item + 1)});
    }
    return items;
}

int lastKey(dbDataSet* table) {
    return table->records().empty() ? 0 : table->records().rbegin()->first;
}

}  // namespace

int CVipu_U::addVipExp(int gold) {
    if (!*this) return m_level;
    // The level is recomputed from the new total, so one large recharge can pass several levels at
    // once.
    setDataParam(VipColumn::Exp, getDataParam(VipColumn::Exp) + gold);
    m_level = getVipLevel(getDataParam(VipColumn::Exp));
    return m_level;
}

int CVipu_U::getVipFuncMaxCountByLevel(int level, E_VIP_U function) {
    return numberAt(level, limitColumn(function));
}

int CVipu_U::getVipHasFuncCount(E_VIP_U function) const {
    return getDataParam(usesColumn(function));
}

int CVipu_U::addVipFuncCount(E_VIP_U function) {
    // With 3 uses left this stores and gives 2. With none left it stores nothing and gives 0, so a
    // result of 0 does not tell whether the last use was just spent.
    return getVipHasFuncCount(function) > 0 ? addVipFuncCountByItems(function, -1) : 0;
}

int CVipu_U::addVipFuncCountByItems(E_VIP_U function, int uses) {
    setDataParam(usesColumn(function), getDataParam(usesColumn(function)) + uses);
    return getVipHasFuncCount(function);
}

VipRewardStatus CVipu_U::getLevelRewardStatus(int level) const {
    return level > m_level ? VipRewardStatus::Locked : statusOf(m_levelFlags, level);
}

VipRewardStatus CVipu_U::getDayRewardStatus(int level) const {
    return statusOf(m_dayFlags, level);
}

bool CVipu_U::canRecvDayChongZhiAward(int tier) const {
    // Reaching a higher tier keeps the lower ones open until each is marked as taken.
    return getDayChongzhiCurIndex(getDataParam(VipColumn::DayChongzhi)) >= tier && !isTaken(m_tierFlags, tier);
}

void CVipu_U::RecvAward(VipAward award, int index) {
    switch (award) {
        case VipAward::Level: markTaken<VipInfoColumn>(m_levelFlags, index); break;
        case VipAward::Day: markTaken<VipInfoColumn>(m_dayFlags, index); break;
        case VipAward::DayRecharge: markTaken<VipDayChongzhiAwardInfoColumn>(m_tierFlags, index); break;
        // This gift has no index and goes straight to its column. The other three change only the
        // members, so they reach the row through the `classToData` call below.
        case VipAward::FirstRecharge: setDataParam(VipColumn::FirstChongzhiReward, 1); break;
    }
    classToData();
}

void CVipu_U::dataToClass() {
    m_levelFlags = reversed(getStrParam(VipColumn::LevelReward));
    m_dayFlags = reversed(getStrParam(VipColumn::DayReward));
    m_tierFlags = reversed(getStrParam(VipColumn::DayChongzhiReward));
    m_level = getVipLevel(getDataParam(VipColumn::Exp));
}

void CVipu_U::classToData() {
    // Without a row there is nothing to write to, and marks made so far stay in this object alone.
    if (!*this) return;
    setDataParam(VipColumn::RoleId, id());
    setStrParam(VipColumn::LevelReward, reversed(m_levelFlags));
    setStrParam(VipColumn::DayReward, reversed(m_dayFlags));
    setStrParam(VipColumn::DayChongzhiReward, reversed(m_tierFlags));
}

void initSysvipData() {
    openTables<VipInfoColumn, VipDayAwardInfoColumn, VipLevelAwardInfoColumn, VipDayChongzhiAwardInfoColumn,
               VipTimesChongzhiAwardInfoColumn>();
}

// Adds up the steps of the levels up to and including `level`. With steps of 0, 100 and 400 for
// levels 0 to 2, level 2 takes 500 in all.
int getToVipLevelExp(int level) {
    unsigned total = 0;
    for (const auto step : rowsOf<VipInfoColumn>()) {
        if (step.as<int>(VipInfoColumn::ExpLv) <= level) total += step.number(VipInfoColumn::VipExp);
    }
    return total;
}

int getVipGoldByLevel(int level) {
    return getToVipLevelExp(std::min(level, kTopLevel));
}

// Finds the first level whose total exceeds `exp` and steps back by one. With totals of 0, 100 and
// 500 for levels 0 to 2, 499 gives level 1 and 500 gives at least level 2.
int getVipLevel(int exp) {
    for (int level = 0; level <= kTopLevel; ++level) {
        if (getToVipLevelExp(level) > exp) return level - 1;
    }
    return kTopLevel;
}

int GetMaxVipLevel() {
    return lastKey(vip_info_S_Instance());
}

VipProgress getExpStatus(int exp) {
    const int level = getVipLevel(exp);
    // With totals of 100 and 500 for levels 1 and 2, an `exp` of 150 gives 50 gained of 400
    // needed. At the top level `needed` is that level's own step, while `gained` goes on growing.
    return {.gained = exp - getToVipLevelExp(level),
            .needed = static_cast<int>(numberAt(std::min(level + 1, kTopLevel), VipInfoColumn::VipExp))};
}

int getVipLv() {
    return CVipu_U{getRoleID()}.level();
}

int getVipFuncMaxCount(int, E_VIP_U function) {
    return CVipu_U{getRoleID()}.getVipFuncMaxCount(function);
}

int getVipHasFuncCount(int, E_VIP_U function) {
    return CVipu_U{getRoleID()}.getVipHasFuncCount(function);
}

int addVipFuncCount(int, E_VIP_U function) {
    return CVipu_U{getRoleID()}.addVipFuncCount(function);
}

itemNumReparse getVipDayAward(int level) {
    std::vector<ItemCount> items = awardOf(level, VipDayAwardInfoColumn::ItemId5);
    std::erase_if(items, [](ItemCount item) { return item.id == 0; });
    return itemNumReparse{std::move(items)};
}

itemNumReparse getVipLevelAward(int level) {
    return itemNumReparse{awardOf(level, VipLevelAwardInfoColumn::ItemId5)};
}

itemNumReparse getVipDayChongZhiAward(int tier) {
    return itemNumReparse{awardOf(tier, VipDayChongzhiAwardInfoColumn::ItemId4)};
}

itemNumReparse getVipTimesAward(int times) {
    return itemNumReparse{awardOf(times, VipTimesChongzhiAwardInfoColumn::ItemId4)};
}

int getDayChongzhiMaxCount() {
    return lastKey(vip_day_chongzhi_award_info_S_Instance());
}

int getDayChongzhiCurIndex(int goldToday) {
    using Column = VipDayChongzhiAwardInfoColumn;
    int reached = 0;
    for (const auto tier : rowsOf<Column>()) {
        // Stopping at the first tier out of reach relies on the rows coming in rising order of
        // gold. With tiers at 100, 500 and 1000, 600 gives the index of the second.
        if (goldToday < tier.as<int>(Column::ChongzhiGoldNum)) break;
        reached = tier.number(Column::ChongzhiIndex);
    }
    return reached;
}
