/*
 * Binds the replies of the endless challenge to plain structs, key by key.
 * GetEndlessChallengeInfoData is the root, and its role, monsters and best are records with
 * bindings of their own. Role and Best also offer their six measures as arrays in one common
 * order, so that a player's value and the server's record can be paired by index.
 */
#include "client/Classes/Scenes/Endless/EndlessChallengesData.h"

namespace EndlessChallengesNameSpace {

void StageReward::SetPropertys() {
    SetProperty("rewardId", rewardId);
    SetProperty("rewardNum", rewardNum);
    SetProperty("rec", rec);
    SetProperty("vipLv", vipLv);
}

// Index 2, for example, is killedTopCombatCapacity here and bestKilledTopCombatCapacity in
// Best::rankings. Reordering one array alone would set values beside the wrong records.
std::array<int, kRankings> Role::rankedValues() const {
    return {challengeCount, killedCount,          killedTopCombatCapacity, killedTopCombatCapacityDifference,
            killedTopLv,    killedTopLvDifference};
}

void Role::SetPropertys() {
    SetProperty("id", id);
    SetProperty("challengeCount", challengeCount);
    SetProperty("killedCount", killedCount);
    SetProperty("killedTopCombatCapacity", killedTopCombatCapacity);
    SetProperty("killedTopCombatCapacityDifference", killedTopCombatCapacityDifference);
    SetProperty("killedTopLv", killedTopLv);
    SetProperty("killedTopLvDifference", killedTopLvDifference);
    SetProperty("challengeSucCount", challengeSucCount);
    SetProperty("stageRewards", stageRewards);
    SetProperty("lv", lv);
    // The key is "modle" here but "model" in Monster; each has to match the reply's own spelling.
    SetProperty("modle", modle);
    SetProperty("jobId", jobId);
    SetProperty("combatCapacity", combatCapacity);
    SetProperty("name", name);
    SetProperty("show", show);
}

void Monster::SetPropertys() {
    SetProperty("id", id);
    SetProperty("lv", lv);
    SetProperty("model", model);
    SetProperty("combatCapacity", combatCapacity);
    SetProperty("killed", killed);
    SetProperty("name", name);
    SetProperty("quality", quality);
    SetProperty("rewardId", rewardId);
    SetProperty("rewardNum", rewardNum);
    SetProperty("rec", rec);
    SetProperty("nextDemotionS", nextDemotionS);
    SetProperty("nextDemotionT", nextDemotionT);
    SetProperty("demotionCount", demotionCount);
}

// All six records of Best share this type, so they differ only by the key that Best gives them.
void Ranking::SetPropertys() {
    SetProperty("name", name);
    SetProperty("count", count);
}

std::array<Ranking, kRankings> Best::rankings() const {
    // The array holds copies, names included, so changing an element leaves Best as it was.
    return {bestChallengeCount,
            bestKilledCount,
            bestKilledTopCombatCapacity,
            bestKilledTopCombatCapacityDifference,
            bestKilledTopLv,
            bestKilledTopLvDifference};
}

void Best::SetPropertys() {
    SetProperty("bestChallengeCount", bestChallengeCount);
    SetProperty("bestKilledCount", bestKilledCount);
    SetProperty("bestKilledTopCombatCapacity", bestKilledTopCombatCapacity);
    SetProperty("bestKilledTopCombatCapacityDifference", bestKilledTopCombatCapacityDifference);
    SetProperty("bestKilledTopLv", bestKilledTopLv);
    SetProperty("bestKilledTopLvDifference", bestKilledTopLvDifference);
}

void GetEndlessChallengeInfoData::SetPropertys() {
    SetProperty("role", role);
    SetProperty("monsters", monsters);
    SetProperty("best", best);
}

}  // namespace EndlessChallengesNameSpace
