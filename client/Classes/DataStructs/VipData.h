#pragma once

// VIP levels, which follow from the gold recharged in all, with their daily limits and their gifts.

#include <concepts>
#include <string>

#include "client/Classes/DataStructs/BaseDataPack.h"
#include "client/Classes/DataStructs/ItemData.h"

/// What a VIP level limits. Each value is the column of `vip_u` that holds the uses left today.
enum class E_VIP_U {
    StoryRewardCards = 5,
    EliteRewardCards = 6,
    StorySweep = 7,
    EliteSweep = 8,
    SkipBattle = 11,
    TaoBuys = 15,
    LadderBuyButton = 16,
    StoryAttemptsPerBuy = 19,
    EliteAttemptsPerBuy = 20,
    LadderAttemptsPerBuy = 21,
};

/// The kinds of gift, numbered as the server numbers them.
enum class VipAward { Level = 1, Day, DayRecharge, FirstRecharge };

enum class VipRewardStatus { Locked = -1, Taken, Claimable };

/// A view of one row of `vip_u`. Without the row it is of VIP level 0 and has taken nothing.
class CVipu_U : public BaseDataPack {
public:
    explicit CVipu_U(dbDataSet* table = vip_u_Instance()) : BaseDataPack{table} {}
    explicit CVipu_U(std::integral auto roleId) : CVipu_U{} { setID(roleId); }

    int level() const { return m_level; }
    /// Gives the new level.
    int addVipExp(int gold);

    int getVipFuncMaxCount(E_VIP_U function) const { return getVipFuncMaxCountByLevel(m_level, function); }
    static int getVipFuncMaxCountByLevel(int level, E_VIP_U function);
    /// The uses left today.
    int getVipHasFuncCount(E_VIP_U function) const;
    /// Spends one use and gives what is left.
    int addVipFuncCount(E_VIP_U function);
    /// Grants further uses and gives what is left.
    int addVipFuncCountByItems(E_VIP_U function, int uses);

    VipRewardStatus getLevelRewardStatus(int level) const;
    /// Never `Locked`.
    VipRewardStatus getDayRewardStatus(int level) const;
    bool canRecvDayChongZhiAward(int tier) const;
    /// Not 0 once the gift is taken.
    int getFirstRechargeRewardStatus() const { return getDataParam(VipColumn::FirstChongzhiReward); }
    /// Marks the gift of a level or a tier as taken.
    void RecvAward(VipAward award, int index);

    void dataToClass() override;
    void classToData() override;

private:
    /// '1' for each gift that is taken, by level or tier. The table holds these texts reversed.
    std::string m_levelFlags;
    std::string m_dayFlags;
    std::string m_tierFlags;
    int m_level = 0;
};

void initSysvipData();

/// The gold that it takes in all to reach a level.
int getToVipLevelExp(int level);
int getVipGoldByLevel(int level);
int getVipLevel(int exp);
inline int getVipLevelByGold(int gold) {
    return getVipLevel(gold);
}
int GetMaxVipLevel();

struct VipProgress {
    /// Beyond the level that is reached.
    int gained;
    /// From that level to the next.
    int needed;
};
VipProgress getExpStatus(int exp);

/// Of the signed-in role, whatever role id is given.
int getVipLv();
int getVipFuncMaxCount(int roleId, E_VIP_U function);
int getVipHasFuncCount(int roleId, E_VIP_U function);
int addVipFuncCount(int roleId, E_VIP_U function);

/// Only this one leaves out the pairs without an item.
itemNumReparse getVipDayAward(int level);
itemNumReparse getVipLevelAward(int level);
itemNumReparse getVipDayChongZhiAward(int tier);
itemNumReparse getVipTimesAward(int times);

/// The last of the daily recharge tiers.
int getDayChongzhiMaxCount();
/// The highest tier that today's gold reaches, or 0.
int getDayChongzhiCurIndex(int goldToday);
