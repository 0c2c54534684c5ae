#pragma once

#include <array>
#include <string>
#include <vector>

#include "server/fight/Team.h"

namespace server {

constexpr int kRecordSections = 5;

// What the fighters of a side share. Inner force starts full.
constexpr Int kMaxInnerForce = 100;
constexpr Int kMaxRage = 10;
constexpr Int kRageAtStart = 2;

// The sites of a side are its three fighters, its beast and its divine weapon. The left side's count from 1.
constexpr Int kSitesPerSide = 5;
constexpr Int kBeastSite = 4;
constexpr Int kShenbingSite = 5;

/// All that happened in a fight, for the client to play back. It only adds and subtracts, within the bounds of life,
/// inner force and rage.
struct FightRecord {
    /// What an action does to one of its targets.
    struct Hit {
        Int site = 0;
        Int damage = 0;
        Int healing = 0;
        bool evaded = false;
        bool critical = false;
        bool doubled = false;
        /// Dealt to the actor before the hit lands; only the first target's counts.
        Int counter = 0;
        /// Heals the actor.
        Int drained = 0;
        Int innerForceLost = 0;
        Int rageLost = 0;
        /// All that the target carries afterwards.
        std::vector<Int> buffs;
    };

    struct Action {
        Int round = 0;
        Int site = 0;
        Int skill = 0;
        Int innerForceSpent = 0;
        Int innerForceGained = 0;
        Int rageSpent = 0;
        Int rageGained = 0;
        std::vector<Hit> hits;
    };

    /// What a side regains at the start of a round.
    struct Recovery {
        Int round = 0;
        bool left = false;
        Int innerForce = 0;
        std::array<Int, 3> healing{};
    };

    std::vector<Action> actions;
    std::vector<Recovery> recoveries;
    /// By site, from 1; 0 where no fighter stands.
    std::array<Int, 2 * kSitesPerSide + 1> finalLife{};
    bool leftWon = false;
};

/// The JSON texts in which the record travels.
std::array<std::string, kRecordSections> sectionsOf(const FightRecord& record, const Team& left, const Team& right);

}  // namespace server
