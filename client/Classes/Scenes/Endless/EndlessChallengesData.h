#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/KelData/Json/CJsonObjectBase.h"

/// A stage of the endless challenge, as "str1" of its replies carries it. Names travel as escapes.
namespace EndlessChallengesNameSpace {

inline constexpr int kRankings = 6;

struct StageReward : CJsonObjectBase {
    int rewardId = 0;
    int rewardNum = 0;
    /// Not 0 once it is collected.
    int rec = 0;
    int vipLv = 0;

    void SetPropertys() override;
};

/// The player's own progress.
struct Role : CJsonObjectBase {
    int id = 0;
    int challengeCount = 0;
    int killedCount = 0;
    int killedTopCombatCapacity = 0;
    int killedTopCombatCapacityDifference = 0;
    int killedTopLv = 0;
    int killedTopLvDifference = 0;
    int challengeSucCount = 0;
    std::vector<StageReward> stageRewards;
    int lv = 0;
    std::string modle;
    int jobId = 0;
    int combatCapacity = 0;
    std::string name;
    int show = 0;

    /// In the order of `Best::rankings`.
    std::array<int, kRankings> rankedValues() const;

    void SetPropertys() override;
};

struct Monster : CJsonObjectBase {
    int id = 0;
    int lv = 0;
    std::string model;
    int combatCapacity = 0;
    int killed = 0;
    std::string name;
    int quality = 0;
    /// The item that it drops, or 0.
    int rewardId = 0;
    int rewardNum = 0;
    /// 1 once the drop is collected.
    int rec = 0;
    /// The price of the next poisoning, and its kind of money.
    int nextDemotionS = 0;
    int nextDemotionT = 0;
    int demotionCount = 0;

    void SetPropertys() override;
};

/// The server's best player by one measure.
struct Ranking : CJsonObjectBase {
    std::string name;
    int count = 0;

    void SetPropertys() override;
};

using BestChallengeCount = Ranking;
using BestKilledCount = Ranking;
using BestKilledTopCombatCapacity = Ranking;
using BestKilledTopCombatCapacityDifference = Ranking;
using BestKilledTopLv = Ranking;
using BestKilledTopLvDifference = Ranking;

struct Best : CJsonObjectBase {
    BestChallengeCount bestChallengeCount;
    BestKilledCount bestKilledCount;
    BestKilledTopCombatCapacity bestKilledTopCombatCapacity;
    BestKilledTopCombatCapacityDifference bestKilledTopCombatCapacityDifference;
    BestKilledTopLv bestKilledTopLv;
    BestKilledTopLvDifference bestKilledTopLvDifference;

    /// In the order of the rank panel's rows.
    std::array<Ranking, kRankings> rankings() const;

    void SetPropertys() override;
};

struct GetEndlessChallengeInfoData : CJsonObjectBase {
    GetEndlessChallengeInfoData() = default;
    explicit GetEndlessChallengeInfoData(std::string_view json) { deSerialize(json); }

    Role role;
    std::vector<Monster> monsters;
    Best best;

    void SetPropertys() override;
};

}  // namespace EndlessChallengesNameSpace
