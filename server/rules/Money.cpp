/*
 * Reads and changes a role's experience, level and currencies, which are columns of its info
 * record picked by the number of the Money kind. Gains and payments work out a new balance and
 * hand it to setMoney, where experience alone takes a detour through levelUp. Paid gold is also
 * added up in a record of its own.
 */
#include "server/rules/Money.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

constexpr Table kSpending{.name = "spending", .columns = "role_id gold"};

constexpr Int kMostMoney = std::numeric_limits<std::uint32_t>::max();

// Stands in the order of the Money enumerators, since a kind's offset from Exp is its index here.
constexpr std::array kMoneyColumns{"exp",       "silver",   "gold",       "ganwu",      "xingdongli",
                                   "shengwang", "taoism",   "xiapo",      "hunshi",     "rongyu",
                                   "xuantie",   "bluesoul", "purplesoul", "orangesoul", "factioncontribution"};

Int offsetOf(Money kind) {
    return static_cast<Int>(kind) - static_cast<Int>(Money::Exp);
}

const char* columnOf(Money kind) {
    return kMoneyColumns.at(offsetOf(kind));
}

// The shortage errors have to follow LackExp in the order of Money: Silver, at offset 1, gives
// LackExp + 1.
Error shortageOf(Money kind) {
    return static_cast<Error>(static_cast<Int>(Error::LackExp) + offsetOf(kind));
}

/// Gives the experience that is left over.
Int levelUp(Role& role, Int exp) {
    // If levels 1 and 2 cost 100 and 150, then 260 at level 1 ends at level 3 with 10 over. At
    // kMaxLevel the rest simply stays.
    while (role.level() < kMaxLevel) {
        const Int needed = role.data().row("role_exp", role.level())["exp"];
        if (exp < needed) break;
        exp -= needed;
        role.info().add("level", 1);
    }
    return exp;
}

}  // namespace

Money moneyKind(Int number) {
    require(number >= 1 && number <= std::ssize(kMoneyColumns), Error::Undefined);
    return static_cast<Money>(number);
}

Int money(Role& role, Money kind) {
    return role.info()[columnOf(kind)];
}

void setMoney(Role& role, Money kind, Int amount) {
    role.info().set(columnOf(kind), kind == Money::Exp ? levelUp(role, amount) : amount);
}

void gain(Role& role, Money kind, Int amount) {
    require(amount >= 0, Error::BadParameter);
    setMoney(role, kind, std::min(money(role, kind) + amount, kMostMoney));
}

void pay(Role& role, Money kind, Int amount) {
    require(amount >= 0, Error::BadParameter);
    // Checked before anything is written, so a refused payment leaves both balance and spending
    // alone.
    require(money(role, kind) >= amount, shortageOf(kind));
    setMoney(role, kind, money(role, kind) - amount);
    if (kind == Money::Gold) role.record(kSpending).add("gold", amount);
}

Int goldSpent(Role& role) {
    return role.record(kSpending)["gold"];
}

void setLevel(Role& role, Int level) {
    require(level >= 1 && level <= kMaxLevel, Error::OutOfRange);
    role.info().set("level", level).set("exp", 0);
}

}  // namespace server
