// Raising divine beasts, and the trainers who catch them.

#include <algorithm>

#include "server/features/Handlers.h"

namespace server {
namespace {

// A trainer can be invited only while the role has fewer beasts than this.
constexpr Int kRosterSites = 15;
constexpr Int kMatrixPositions = 3;
constexpr Int kFirstTrainer = 1;

// The least quality that a catch is drawn for, even if the trainer's own is lower.
constexpr Int kCommonestQuality = 3;
/// How often a trainer's catch is of his own quality, for each time that it is of the next.
constexpr Int kOwnQualityWeight = 9;

/// The trainers who also come for gold, and the VIP level that each asks for.
const std::map<Int, Int> kTrainersForGold{{4, 6}, {5, 9}};

/// What an invitation can bring, by the column of `trainer_info` that holds its chance.
struct Outcome {
    enum Kind { NextTrainer, Beast, Souls };

    const char* chance;
    Kind kind;
    // Stays 0 unless the outcome is `Souls`.
    Int souls = 0;
};

constexpr Outcome kBeastCaught{"animal_percent", Outcome::Beast};
// `drawOutcome` weighs these in this order and uses the drawn position as an index here.
constexpr Outcome kOutcomes[] = {
    {"upgrade_percent", Outcome::NextTrainer},    kBeastCaught,
    {"hun500_percent", Outcome::Souls, 500},      {"hun5k_percent", Outcome::Souls, 5'000},
    {"hun20k_percent", Outcome::Souls, 20'000},   {"hun100k_percent", Outcome::Souls, 100'000},
    {"hun1m_percent", Outcome::Souls, 1'000'000},
};
// The position in this list is also what `inviteTrainer` sends to the client, so the order
// matters.
constexpr Money kSouls[] = {Money::BlueSoul, Money::PurpleSoul, Money::OrangeSoul};

// What tells the three upgrades of a beast apart: the field that rises, the money it costs, and
// the table and column that give the price.
struct Growth {
    const char* level;
    Money money;
    const char* priceTable;
    const char* priceColumn;
};

// The price is that of the level to be reached: going from 4 to 5 pays the amount in row 5. The
// limit is checked first, as no price is wanted for a level beyond `kMaxLevel`.
Reply grow(Role& role, const Request& request, const Growth& growth) {
    Record& grown = beast(role, request.param(1));
    const Int next = grown[growth.level] + 1;
    require(next <= kMaxLevel, Error::OutOfRange);
    pay(role, growth.money, role.data().row(growth.priceTable, next)[growth.priceColumn]);
    grown.set(growth.level, next);
    return Reply{}.params(grown.key());
}

/// The newbie guide waits for the first beast, so that invitation neither fails nor asks for more than the role has.
bool awaitsFirstBeast(Role& role) {
    return beastIds(role).empty();
}

// For the first beast the fee is capped at the silver in hand, so a role with 300 pays 300 of a
// fee of 1000. The reply reports this reduced fee.
Int feeOf(Role& role, const Row& trainer) {
    return awaitsFirstBeast(role) ? std::min(trainer["fee"], money(role, Money::Silver)) : trainer["fee"];
}

// The first invitation skips the draw and brings a beast. Otherwise the chances are relative
// weights, collected in the order of `kOutcomes`.
const Outcome& drawOutcome(Role& role, const Row& trainer) {
    if (awaitsFirstBeast(role)) return kBeastCaught;
    std::vector<Int> chances;
    for (const Outcome& outcome : kOutcomes) chances.push_back(trainer[outcome.chance]);
    return kOutcomes[role.random().weighted(chances)];
}

// For a trainer of quality 3, each kind of quality 3 weighs 9, each of quality 4 weighs 1 and the
// rest 0. The weights run parallel to `kinds`, so the drawn index fits both.
Int drawBeastKind(Role& role, const Row& trainer) {
    const Int quality = std::max(trainer["quality"], kCommonestQuality);
    const auto kinds = role.data().rows("animal_info");
    std::vector<Int> weights;
    for (const Row& kind : kinds) {
        weights.push_back(kind["quality"] == quality ? kOwnQualityWeight : kind["quality"] == quality + 1);
    }
    return kinds[role.random().weighted(weights)]["animal_id"];
}

}  // namespace

Reply discardBeast(Role& role, const Request& request) {
    removeBeast(role, request.param(1));
    // A role must keep one beast. The check follows the removal, so a refusal counts on the
    // request's transaction being left uncommitted.
    require(!beastIds(role).empty(), Error::IllegalBeast);
    return Reply{}.params(request.param(1)).record(1, role.record(kBeastRosterTable));
}

Reply upgradeGasField(Role& role, const Request& request) {
    return grow(role, request, {"gasfiled_level", Money::BlueSoul, "animal_exp", "blue_soul"});
}

Reply upgradeBeastSkill(Role& role, const Request& request) {
    return grow(role, request, {"skill_level", Money::PurpleSoul, "skill_upgrade_expend", "animal_skill"});
}

Reply upgradeMatrix(Role& role, const Request& request) {
    return grow(role, request, {"matrix_level", Money::OrangeSoul, "animal_exp", "orange_soul"});
}

Reply turnMatrix(Role& role, const Request& request) {
    Record& turned = beast(role, request.param(1));
    // Positions run from 0 to 2 and wrap round: from position 2, a turn by 2 gives 4 % 3 = 1.
    turned.set("matrix_pos", (turned["matrix_pos"] + request.param(2)) % kMatrixPositions);
    return Reply{}.params(turned.key(), turned["matrix_pos"]);
}

Reply sendBeastToWar(Role& role, const Request& request) {
    setBeastInWar(role, beast(role, request.param(1)).key());
    return Reply{}.params(request.param(1));
}

// Trainers form a ladder: one outcome moves the role up to the next trainer, and every other one
// sends it back to the first. The reply gives whether the next trainer came, the amount of souls,
// their position in `kSouls` and the fee.
Reply inviteTrainer(Role& role, const Request&) {
    require(std::ssize(beastIds(role)) < kRosterSites, Error::BeastsFull);
    Record& roster = role.record(kBeastRosterTable);
    const Row& trainer = role.data().row("trainer_info", roster["trainer_id"]);
    const Int fee = feeOf(role, trainer);
    pay(role, Money::Silver, fee);

    const Outcome& outcome = drawOutcome(role, trainer);
    if (outcome.kind == Outcome::NextTrainer) {
        roster.add("trainer_id", 1);
        return Reply{}.params(true, 0, 0, fee);
    }

    // Only the roster goes back to the first trainer; `trainer` still refers to the row of the one
    // invited, whose quality decides the beast drawn below.
    roster.set("trainer_id", kFirstTrainer);
    if (outcome.kind == Outcome::Souls) {
        const Int soul = role.random().between(0, std::ssize(kSouls) - 1);
        gain(role, kSouls[soul], outcome.souls);
        return Reply{}.params(false, outcome.souls, soul, fee);
    }
    const Record& caught = addBeast(role, drawBeastKind(role, trainer));
    return Reply{}.params(false, 0, 0, fee).record(1, caught).record(2, roster);
}

Reply hireTrainer(Role& role, const Request& request) {
    const Int id = request.param(1);
    Record& roster = role.record(kBeastRosterTable);
    // This must come before the VIP check, whose `at` would throw for a trainer who is not in the
    // map. Hiring the trainer who is already there is refused as well.
    require(kTrainersForGold.contains(id) && id != roster["trainer_id"], Error::BadParameter);
    require(vipLevel(role) >= kTrainersForGold.at(id), Error::VipTooLow);

    const Int fee = role.data().row("trainer_info", id)["gold_fee"];
    pay(role, Money::Gold, fee);
    roster.set("trainer_id", id);
    return Reply{}.params(id, fee);
}

}  // namespace server
