/*
 * Checks how VIP levels, limits, reward flags and daily recharge tiers follow from a role's VIP
 * row. The fixture fills the level and tier tables; each test then stores a row for `kRole` and
 * asks the functions or a `CVipu_U` about it. Boundaries are tested on both sides, since a level
 * or tier is reached at exactly its amount.
 */
#include "client/Classes/DataStructs/VipData.h"
#include "tests/client/data/DataTest.h"

namespace {

/// The levels begin at 0, 100, 500, 1500, 2500 ... 8500 gold, and the daily tiers at 60, 300 and 1000.
class VipModel : public DataTest {
protected:
    VipModel() {
        // VipExp is the gold from the level before to this one, not a total, so the thresholds are
        // running sums: 0 + 100 + 400 = 500 for level 2.
        const int steps[] = {0, 100, 400, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
        for (int level = 0; level <= 10; ++level) {
            put<VipInfoColumn>(level, {{VipInfoColumn::VipExp, steps[level]}, {VipInfoColumn::Func11, 3 + level}});
        }
        using Tier = VipDayChongzhiAwardInfoColumn;
        for (int tier = 0; const int gold : {60, 300, 1000}) put<Tier>(++tier, {{Tier::ChongzhiGoldNum, gold}});
    }
};

TEST_F(VipModel, LevelAndLimitFollowTheGold) {
    // `gained` counts from the start of the current level: 499 - 100 = 399 of 400. At the top
    // level it keeps growing, 20000 - 8500 = 11500, and `needed` stays at the last step. `taoBuys`
    // is 3 plus the level.
    const struct {
        int gold, level, gained, needed, taoBuys;
    } cases[] = {
        {0, 0, 0, 100, 3},    {99, 0, 99, 100, 3},      {100, 1, 0, 400, 4},          {499, 1, 399, 400, 4},
        {500, 2, 0, 1000, 5}, {8499, 9, 999, 1000, 12}, {20000, 10, 11500, 1000, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        put<VipColumn>(kRole, {{VipColumn::Exp, c.gold}});
        EXPECT_EQ(getVipLv(), c.level);
        EXPECT_EQ(getExpStatus(c.gold).gained, c.gained);
        EXPECT_EQ(getExpStatus(c.gold).needed, c.needed);
        EXPECT_EQ(getVipFuncMaxCount(kRole, E_VIP_U::TaoBuys), c.taoBuys);
    }
}

TEST_F(VipModel, UsesStopAtZero) {
    put<VipColumn>(kRole, {{VipColumn::Func11, 2}});

    EXPECT_EQ(addVipFuncCount(kRole, E_VIP_U::TaoBuys), 1);
    EXPECT_EQ(addVipFuncCount(kRole, E_VIP_U::TaoBuys), 0);
    // The count is already 0 and must not become negative.
    EXPECT_EQ(addVipFuncCount(kRole, E_VIP_U::TaoBuys), 0);
    EXPECT_EQ(textAt(kRole, VipColumn::Func11), "0");
}

TEST_F(VipModel, FlagsAreStoredReversedAndGrowOnlyForRealLevels) {
    // Level 0 is the rightmost character. Level 2 in "0011" is the third from the right, giving
    // "0111"; level 3 in "1" is padded with zeros to "1001". Levels 11 and -1 lie outside 0 to 10
    // and change nothing.
    const struct {
        const char* before;
        int level;
        const char* after;
    } cases[] = {{"0011", 2, "0111"}, {"", 0, "1"}, {"1", 3, "1001"}, {"01", 11, "01"}, {"01", -1, "01"}};
    for (const auto& c : cases) {
        put<VipColumn>(kRole, {{VipColumn::LevelReward, c.before}});
        CVipu_U{kRole}.RecvAward(VipAward::Level, c.level);
        EXPECT_EQ(textAt(kRole, VipColumn::LevelReward), c.after) << c.before << " at " << c.level;
    }

    // 1500 gold is exactly level 3, and "01" marks level 0 as taken.
    put<VipColumn>(kRole, {{VipColumn::Exp, 1500}, {VipColumn::LevelReward, "01"}});
    const CVipu_U vip{kRole};
    EXPECT_EQ(vip.getLevelRewardStatus(0), VipRewardStatus::Taken);
    EXPECT_EQ(vip.getLevelRewardStatus(3), VipRewardStatus::Claimable);
    EXPECT_EQ(vip.getLevelRewardStatus(4), VipRewardStatus::Locked);
}

TEST_F(VipModel, DailyTiers) {
    // 299 is still tier 1 and 300 is tier 2; below 60 there is no tier, which is 0.
    for (const auto& [gold, tier] : {std::pair{59, 0}, {299, 1}, {300, 2}, {1000, 3}}) {
        EXPECT_EQ(getDayChongzhiCurIndex(gold), tier) << gold;
    }

    put<VipColumn>(kRole, {{VipColumn::DayChongzhi, 300}});
    CVipu_U vip{kRole};
    vip.RecvAward(VipAward::DayRecharge, 1);
    // Tier 1 has just been taken and tier 3 needs 1000 gold, so of the three only tier 2 is open.
    EXPECT_FALSE(vip.canRecvDayChongZhiAward(1));
    EXPECT_TRUE(vip.canRecvDayChongZhiAward(2));
    EXPECT_FALSE(vip.canRecvDayChongZhiAward(3));
}

TEST_F(VipModel, OnlyTheDailyGiftDropsEmptyPairs) {
    using Day = VipDayAwardInfoColumn;
    put<Day>(1, {{Day::ItemId1, 1001}, {Day::ItemNum1, 5}, {Day::ItemId5, 1002}, {Day::ItemNum5, 1}});

    // Pairs 1 and 5 are filled and the gap between them disappears. The other two awards have no
    // rows at all and still return their full number of slots.
    EXPECT_THAT(getVipDayAward(1).items(), testing::ElementsAre(ItemCount{1001, 5}, ItemCount{1002, 1}));
    EXPECT_EQ(getVipLevelAward(1).size(), 5);
    EXPECT_EQ(getVipTimesAward(1).size(), 4);
}

}  // namespace
