/*
 * Turns reward rows into items, puts items into the bag and builds the reply about them. Equipment
 * takes a separate path, because each piece has its own record and is reported by that record's
 * key instead of its catalogue id.
 */
#include "server/rules/Rewards.h"

#include <map>

#include "server/rules/Equipment.h"

namespace server {

Items grant(Role& role, const Items& rewards) {
    Items gains;
    for (const Item& reward : rewards) {
        if (isEquipment(role.data().row("items_info", reward.id, Error::NoItem))) {
            for (Int i = 0; i < reward.count; ++i) gains.push_back({addEquipment(role, reward.id).key(), 1});
        } else {
            giveItem(role, reward.id, reward.count);
            gains.push_back(reward);
        }
    }
    return gains;
}

Items drawEachSlot(Role& role, const std::vector<const Row*>& rows) {
    std::map<Int, std::vector<const Row*>> slots;
    for (const Row* row : rows) slots[(*row)["slot"]].push_back(row);

    Items items;
    // The map walks the slots in ascending order, so the items come out by slot whatever the order
    // of the rows.
    for (const auto& [slot, choice] : slots) {
        const Row& drawn = *role.random().pickWeighted(choice, [](const Row* row) { return (*row)["weight"]; });
        if (drawn["item_id"] != 0) items.push_back({drawn["item_id"], drawn["item_num"]});
    }
    return items;
}

Reply replyWithEquipment(Role& role, const Items& gains) {
    Reply reply;
    for (int n = 1; const Item& gained : gains) {
        if (isInstance(gained.id)) reply.record(n, equipment(role, gained.id));
        // Counts gains without a record too: a stack followed by a piece fills only "data2".
        ++n;
    }
    return reply;
}

}  // namespace server
