// Trying one's luck for gold: journeys for tao points, the money tree and the lottery of fortune sticks.

#include <algorithm>

#include <json/value.h>

#include "server/features/Handlers.h"
#include "server/rules/Attempts.h"

namespace server {
namespace {

constexpr Int kJourneyLevel = 23;
constexpr Int kJourneyPrice = 5;

constexpr Table kMoneyTree{.name = "money_tree", .columns = "role_id shakes ready_at", .daily = true};
constexpr Int kTreeLevel = 16;
constexpr Int kShakesPerDay = 5;
constexpr Int kShakePrice = 5;
constexpr Int kShakeCoolDown = 90;
constexpr Int kBaseSilver = 5000;
constexpr Int kSilverPerLevel = 250;

constexpr Table kDraws{.name = "lottery_draws", .columns = "role_id free paid", .daily = true};
constexpr Int kLotteryLevel = 24;
constexpr Int kFreeDraws = 7;
constexpr Int kPaidDraws = 30;
constexpr Int kDrawPrice = 5;
constexpr Int kDrawsPerStick = 3;

// With 2 for the VIP level and a bonus of 1 this makes 5 + 2 + 1 = 8 shakes.
Int shakesPerDay(Role& role) {
    return kShakesPerDay + vipLevel(role) + bonusAttempts(role, Activity::MoneyTree);
}

// At level 40 a shake gives 5000 + 250 * 40 = 15000 silver.
Int silverPerShake(Role& role) {
    return kBaseSilver + kSilverPerLevel * role.level();
}

// The state of the tree as JSON in which the numbers are written as text.
std::string treeText(Role& role) {
    const Record& tree = role.record(kMoneyTree);
    Json::Value state;
    state["role_id"] = std::to_string(role.id());
    state["has_times"] = std::to_string(shakesPerDay(role) - tree["shakes"]);
    state["max_times"] = std::to_string(shakesPerDay(role));
    // The seconds still to wait, not a point in time; 0 once the tree is ready.
    state["cool_utc"] = std::to_string(std::max<Int>(tree["ready_at"] - role.now(), 0));
    state["can_get_silver"] = std::to_string(silverPerShake(role));
    state["can_expend_gold"] = std::to_string(kShakePrice);
    return jsonText(state);
}

Int freeDrawsPerDay(Role& role) {
    return kFreeDraws + bonusAttempts(role, Activity::Lottery);
}

/// Gives the gold that the draw has cost. "param1" says whether the player has agreed to pay.
Int draw(Role& role, const Request& request) {
    require(role.level() >= kLotteryLevel, Error::LackLevel);
    role.record(kLotteryTable).add("chouqian_times", 1);

    Record& draws = role.record(kDraws);
    if (draws["free"] < freeDrawsPerDay(role)) {
        draws.add("free", 1);
        return 0;
    }
    require(request.param(1) != 0, Error::NoPlays);
    // The count is raised before it is compared, so the 30th paid draw passes and the 31st is
    // refused.
    require(draws.add("paid", 1) <= kPaidDraws, Error::NoGoldLots);
    pay(role, Money::Gold, kDrawPrice);
    return kDrawPrice;
}

// A stick is under way from its first draw until its third. After that it can be neither drawn for
// nor abandoned, and only takeLotteryItem clears it.
Record& stickUnderWay(Role& role) {
    Record& lottery = role.record(kLotteryTable);
    require(lottery["chouqian_id"] != 0 && lottery["chouqian_times"] < kDrawsPerStick, Error::ConditionNotMet);
    return lottery;
}

}  // namespace

Reply buyTaoPoints(Role& role, const Request&) {
    require(role.level() >= kJourneyLevel, Error::LackLevel);
    useVipFunction(role, VipFunction::TaoismBuy, Error::NoTravels);
    pay(role, Money::Gold, kJourneyPrice);
    // The richer an outcome, the rarer.
    const auto weightOf = [](const Row& row) { return kWhole / row["case_v"]; };
    // A "case_v" of 10 comes about five times as often as one of 50. The weight is a division by
    // it, so no row may hold 0.
    const Row& outcome = role.random().pickWeighted(role.data().rows("taoism_buy"), weightOf);
    gain(role, Money::Taoism, outcome["case_v"]);
    return Reply{}.params(outcome["case_index"]);
}

Reply getMoneyTree(Role& role, const Request&) {
    return Reply{}.str(1, treeText(role));
}

Reply shakeMoneyTree(Role& role, const Request&) {
    require(role.level() >= kTreeLevel, Error::LackLevel);
    Record& tree = role.record(kMoneyTree);
    // The shake is counted first: with 5 allowed, the fifth passes and the sixth is refused.
    require(tree.add("shakes", 1) <= shakesPerDay(role), Error::NoMoneyTreeShakes);
    require(tree["ready_at"] <= role.now(), Error::MoneyTreeCooling);
    tree.set("ready_at", role.now() + kShakeCoolDown);
    pay(role, Money::Gold, kShakePrice);
    gain(role, Money::Silver, silverPerShake(role));
    // The text is made last, so it shows the new wait and one shake fewer.
    return Reply{}.params(kShakePrice, silverPerShake(role)).str(1, treeText(role));
}

Reply getLottery(Role& role, const Request&) {
    const Record& lottery = role.record(kLotteryTable);
    return Reply{}.params(role.id(), lottery["chouqian_id"], lottery["chouqian_times"], role.record(kDraws)["free"],
                          freeDrawsPerDay(role));
}

Reply drawFirstLot(Role& role, const Request& request) {
    Record& lottery = role.record(kLotteryTable);
    // An id of 0 means that no stick is held; a second one cannot be started beside the first.
    require(lottery["chouqian_id"] == 0, Error::ConditionNotMet);
    const auto weightOf = [](const Row& row) { return row["percent"]; };
    const Row& stick = role.random().pickWeighted(role.data().rows("chouqian_s"), weightOf);
    lottery.set("chouqian_id", stick["chouqian_id"]);
    // The stick, and with it the item, is settled by now. This draw counts as the first of three,
    // so two calls of drawNextLot remain.
    return Reply{}.params(stick["chouqian_id"], draw(role, request));
}

Reply drawNextLot(Role& role, const Request& request) {
    // Called for its checks alone.
    stickUnderWay(role);
    return Reply{}.params(draw(role, request));
}

Reply takeLotteryItem(Role& role, const Request&) {
    Record& lottery = role.record(kLotteryTable);
    require(lottery["chouqian_times"] == kDrawsPerStick, Error::NoReward);
    // The item is looked up before the id that leads to it is cleared.
    const Int itemId = role.data().row("chouqian_s", lottery["chouqian_id"])["item_id"];
    lottery.set("chouqian_id", 0).set("chouqian_times", 0);
    giveItem(role, itemId);
    return Reply{}.params(itemId);
}

Reply abandonLottery(Role& role, const Request&) {
    // The draws already made stay counted for the day, and the gold paid for them is not returned.
    stickUnderWay(role).set("chouqian_id", 0).set("chouqian_times", 0);
    return {};
}

}  // namespace server
