#pragma once

#include <string>

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/VipData.h"

/// How many attempts one purchase gives the role: "10", or "10+2(VIP特权)".
inline std::string attemptsPerBuyText(E_VIP_U function) {
    const int base = CVipu_U::getVipFuncMaxCountByLevel(0, function);
    const int bonus = getVipFuncMaxCount(getRoleID(), function) - base;
    return std::to_string(base) + (bonus > 0 ? "+" + std::to_string(bonus) + "(VIP特权)" : "");
}
