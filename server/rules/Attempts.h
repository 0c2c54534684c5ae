#pragma once

#include "server/core/Role.h"

namespace server {

/// What a token can buy further attempts at, by the number in its "expend" column.
enum class Activity { Story = 1, Elite, Lottery, MoneyTree, Ladder };

/// The attempts that tokens have added to the activity's daily number. They are gone at midnight.
Int bonusAttempts(Role& role, Activity activity);
void addBonusAttempts(Role& role, Activity activity, Int count);

}  // namespace server
