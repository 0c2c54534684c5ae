#pragma once

#include "server/core/Role.h"

namespace server {

enum class Money {
    Exp = 1,
    Silver,
    Gold,
    InnerForce,
    Fame,
    Prestige,
    Taoism,
    HeroineToken,
    SoulStone,
    Points,
    Mechanism,
    BlueSoul,
    PurpleSoul,
    OrangeSoul,
    FactionMerit,
};

constexpr Int kMaxLevel = 100;

/// The kind that a table or a request names by its number.
Money moneyKind(Int number);

Int money(Role& role, Money kind);
/// Experience raises the level as far as it reaches.
void setMoney(Role& role, Money kind, Int amount);
/// Stops at the most that the client can hold.
void gain(Role& role, Money kind, Int amount);
/// Refuses with the kind's own shortage.
void pay(Role& role, Money kind, Int amount);
/// All the gold that the role has ever paid.
Int goldSpent(Role& role);

/// At the start of that level.
void setLevel(Role& role, Int level);

}  // namespace server
