/*
 * Gives rewards for gold spent: taking one books the gold it stands for, and the spending beyond
 * the booked sum decides how many more wait.
 */
#include "server/features/Handlers.h"

namespace server {
namespace {

/// How many rewards the role has taken, and the gold that they stand for.
constexpr Table kReturns{.name = "consumption_returns", .columns = "role_id taken gold"};

const Row& nthReward(Role& role, Int n) {
    const auto rewards = role.data().rows("consumption_return");
    // After the last row the list begins again: with 3 rows, n = 3 is row 0.
    return rewards[n % std::ssize(rewards)];
}

Int rewardsWaiting(Role& role) {
    const Record& returns = role.record(kReturns);
    Int waiting = 0;
    // With 250 spent, 100 booked and rows of 100, 150 falls to 50 and then to -50, so one reward
    // waits.
    for (Int gold = goldSpent(role) - returns["gold"];; ++waiting) {
        gold -= nthReward(role, returns["taken"] + waiting)["gold"];
        if (gold < 0) return waiting;
    }
}

}  // namespace

Reply getConsumptionReturns(Role& role, const Request&) {
    return Reply{}.params(goldSpent(role), rewardsWaiting(role));
}

Reply takeConsumptionReturn(Role& role, const Request&) {
    require(rewardsWaiting(role) > 0, Error::NoReward);
    Record& returns = role.record(kReturns);
    // Looked up before "taken" grows, since the count is what picks the row.
    const Row& reward = nthReward(role, returns["taken"]);
    returns.add("taken", 1);
    returns.add("gold", reward["gold"]);
    giveItem(role, reward["item_id"], reward["item_num"]);
    return Reply{}.params(reward["item_id"], reward["item_num"]).param(4, rewardsWaiting(role));
}

}  // namespace server
