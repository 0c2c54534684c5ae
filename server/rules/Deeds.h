#pragma once

#include "server/core/Role.h"

namespace server {

/// What a daily task can ask for; the value is the task's id in `daily_task_info`.
enum class Deed {
    ShakeMoneyTree = 1,
    DrawLot,
    Travel,
    BuyGoods,
};

/// Counts towards the role's daily task, if that asks for the deed.
void noteDeed(Role& role, Deed deed);

}  // namespace server
