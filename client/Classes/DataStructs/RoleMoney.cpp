/*
 * Changes what a role holds and turns experience into levels. Adding and reducing work out the new
 * total, show the change and hand the total to `setMoney`, which does the writing. For experience,
 * `setMoney` first lets `upgrade` spend what it can, so one gain may raise several levels.
 */
#include <limits>

#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/RoleFeedback.h"
#include "client/KelData/KelUtilities/KelLog.h"

bool CGamerRole::setMoney(EMONEY kind, unsigned value) {
    if (!*this || !isMoneyKind(kind)) return false;

    // Must come before the write, since `upgrade` lowers `value` to what is left. With 180 stored
    // and a level costing 100, the level rises and 80 remains, which is written if the next level
    // costs more.
    if (kind == EMONEY::Exp) upgrade(value);
    setDataParam(nthColumn(RoleColumn::Exp, kind), value);
    return true;
}

bool CGamerRole::addMoney(EMONEY kind, unsigned amount) {
    if (!*this || !isMoneyKind(kind)) return false;

    const unsigned held = getMoney(kind);
    // Comparing with the room left avoids a sum that wraps round. With 4294967290 held the room is
    // 5, so adding 10 adds only 5.
    const unsigned room = std::numeric_limits<unsigned>::max() - held;
    if (amount > room) {
        KEL_LOG("EMONEY : %d , overflow", static_cast<int>(kind));
        amount = room;
    }
    if (amount != 0) {
        KEL_LOG("EMONEY : %d , add: %d", static_cast<int>(kind), amount);
        showMoneyChange(kind, amount);
    }
    return setMoney(kind, held + amount);
}

bool CGamerRole::reduceMoney(EMONEY kind, unsigned amount) {
    if (!*this || !isEnoughMouney(kind, amount)) return false;

    // The minus sign marks a loss: an amount of 5 arrives as -5 in the `int` parameter.
    if (amount != 0) showMoneyChange(kind, -amount);
    return setMoney(kind, getMoney(kind) - amount);
}

bool CGamerRole::upgrade(unsigned& exp) {
    const int roleId = id();
    bool gained = false;
    // Unsigned, so that a wild level from the server counts as beyond the cap and not as a long way below it.
    for (unsigned level = getLevel(); *this && level < kMaxLevel; ++level) {
        // Reads the level back from the row, so each round uses the price of the level just
        // reached.
        const unsigned needed = getUpgradeExp();
        if (exp < needed) break;
        // The effect plays once for the whole climb, while each level gets its own announcement.
        if (!gained) playLevelUpEffect();
        gained = true;

        // Must be built before the new level is written, so that the differences shown are those
        // of this one level.
        const CRoleCombAttri before{roleId};
        setDataParam(RoleColumn::Level, level + 1);
        exp -= needed;
        announceLevel(level + 1);
        showRoleAttriInc(CRoleCombAttri{roleId}, before);
    }
    return gained;
}

bool addRoleMoney(int roleId, EMONEY kind, unsigned amount) {
    return CGamerRole{roleId}.addMoney(kind, amount);
}

bool reduceRoleMoney(int roleId, EMONEY kind, unsigned amount) {
    return CGamerRole{roleId}.reduceMoney(kind, amount);
}
