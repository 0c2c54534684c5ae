#pragma once

#include "server/core/Role.h"

namespace server {

/// What the VIP level limits; the value is the k of the columns "func_<k>".
enum class VipFunction {
    StageCards = 1,
    EliteCards = 2,
    StageSweep = 3,
    EliteSweep = 4,
    SkipBattle = 7,
    TaoismBuy = 11,
    LadderButton = 12,
    BuyStageAttempts = 15,
    BuyEliteAttempts = 16,
    BuyLadderAttempts = 17,
};

constexpr Int kMaxVipLevel = 10;

Int vipLevel(Role& role);
/// Gives the role exactly the VIP experience of that level, and no gold.
void setVipLevel(Role& role, Int level);
/// Credits a payment: the gold, the VIP experience, today's total, and the further uses of a new level.
void recharge(Role& role, Int gold);

/// The daily limit at the role's level.
Int vipLimit(Role& role, VipFunction function);
Int vipUsesLeft(Role& role, VipFunction function);
void addVipUses(Role& role, VipFunction function, Int count);
void useVipFunction(Role& role, VipFunction function, Error ifUsedUp);

/// Of a flag column of the VIP record: "level_reward", "day_reward" or "day_chongzhi_reward".
bool isVipRewardTaken(Role& role, std::string_view column, Int index);
void markVipRewardTaken(Role& role, std::string_view column, Int index);

/// Fills the uses up and forgets the day's gifts and payments.
void renewVipDay(Role& role);

}  // namespace server
