#include "server/rules/Rewards.h"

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

Reply replyWithEquipment(Role& role, const Items& gains) {
    Reply reply;
    for (int n = 1; const Item& gained : gains) {
        if (isInstance(gained.id)) reply.record(n, equipment(role, gained.id));
        ++n;
    }
    return reply;
}

}  // namespace server
