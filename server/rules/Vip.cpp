/*
 * Derives a role's VIP level from its VIP experience and keeps the daily uses, payments and reward
 * flags that go with it. The level itself is not stored: each question about it compares the
 * experience with sums over the vip_info table. Changes of experience pass through setVipExp,
 * which carries the uses along, while renewVipDay starts the day's counters afresh.
 */
#include "server/rules/Vip.h"

#include <algorithm>

#include "server/core/Text.h"
#include "server/rules/Money.h"

namespace server {
namespace {

constexpr Int kVipFunctions = 17;

std::string columnOf(VipFunction function) {
    return numbered("func_", static_cast<Int>(function));
}

/// The gold that must have been paid in all to reach a level.
Int threshold(const GameData& data, Int level) {
    Int gold = 0;
    // Each row holds only its own step, so the steps are summed from row 0: with 0, 10 and 50,
    // level 2 takes 60.
    for (Int step = 0; step <= level; ++step) gold += data.row("vip_info", step)["vip_exp"];
    return gold;
}

const Row& limits(Role& role) {
    return role.data().row("vip_info", vipLevel(role));
}

/// The uses that a new level adds are there on the same day.
void setVipExp(Role& role, Int exp) {
    Record& vip = role.record(kVipTable);
    // Has to be looked up before the experience changes, because limits reads the level from it.
    const Row& before = limits(role);
    vip.set("exp", exp);
    const Row& after = limits(role);
    for (Int k = 1; k <= kVipFunctions; ++k) {
        const std::string column = numbered("func_", k);
        // With 1 use left, a limit going from 3 to 5 leaves 3. A lower level takes uses away, but
        // not below 0.
        vip.set(column, std::max<Int>(vip[column] + after[column] - before[column], 0));
    }
}

}  // namespace

Int vipLevel(Role& role) {
    const Int exp = role.record(kVipTable)["exp"];
    Int level = 0;
    while (level < kMaxVipLevel && exp >= threshold(role.data(), level + 1)) ++level;
    return level;
}

void setVipLevel(Role& role, Int level) {
    setVipExp(role, threshold(role.data(), level));
}

void recharge(Role& role, Int gold) {
    gain(role, Money::Gold, gold);
    Record& vip = role.record(kVipTable);
    vip.add("day_chongzhi", gold);
    setVipExp(role, vip["exp"] + gold);
}

Int vipLimit(Role& role, VipFunction function) {
    return limits(role)[columnOf(function)];
}

Int vipUsesLeft(Role& role, VipFunction function) {
    return role.record(kVipTable)[columnOf(function)];
}

void addVipUses(Role& role, VipFunction function, Int count) {
    role.record(kVipTable).add(columnOf(function), count);
}

void useVipFunction(Role& role, VipFunction function, Error ifUsedUp) {
    require(vipUsesLeft(role, function) > 0, ifUsedUp);
    addVipUses(role, function, -1);
}

// Flag 0 is the last character of its text.
bool isVipRewardTaken(Role& role, std::string_view column, Int index) {
    // In "0010" only flag 1 is taken. An index outside the text counts as not taken here, whereas
    // marking it is refused.
    const std::string& flags = role.record(kVipTable).text(column);
    return index >= 0 && index < std::ssize(flags) && flags.rbegin()[index] == '1';
}

void markVipRewardTaken(Role& role, std::string_view column, Int index) {
    Record& vip = role.record(kVipTable);
    std::string flags = vip.text(column);
    require(index >= 0 && index < std::ssize(flags), Error::OutOfRange);
    flags.rbegin()[index] = '1';
    vip.setText(column, flags);
}

void renewVipDay(Role& role) {
    Record& vip = role.record(kVipTable);
    const Row& allowed = limits(role);
    // Sets the uses instead of adding to them, so neither unused nor extra ones last into the new
    // day.
    for (Int k = 1; k <= kVipFunctions; ++k) vip.set(numbered("func_", k), allowed[numbered("func_", k)]);
    const std::size_t tiers = role.data().rows("vip_day_chongzhi_award_info").size();
    vip.set("day_chongzhi", 0).set("day_recv_utc", role.now());
    // One flag for each level from 0 to kMaxVipLevel, which makes 11 characters.
    vip.setText("day_reward", std::string(kMaxVipLevel + 1, '0'));
    vip.setText("day_chongzhi_reward", std::string(tiers + 1, '0'));
}

}  // namespace server
