/*
 * Keeps one counter for each role and activity, under the activity's number; an activity without a
 * record reads as 0, and adding opens the record when needed.
 */
#include "server/rules/Attempts.h"

namespace server {
namespace {

constexpr Table kBonusAttempts{.name = "bonus_attempts", .columns = "activity count", .daily = true};

}  // namespace

Int bonusAttempts(Role& role, Activity activity) {
    const Record* bonus = role.find(kBonusAttempts, static_cast<Int>(activity));
    return bonus ? (*bonus)["count"] : 0;
}

void addBonusAttempts(Role& role, Activity activity, Int count) {
    role.record(kBonusAttempts, static_cast<Int>(activity)).add("count", count);
}

}  // namespace server
