/*
 * Sends the announcements whose level range, both ends included, holds the role's level, as one
 * comma-separated list alternating ids and escaped texts.
 */
#include "server/features/Handlers.h"

namespace server {

Reply getAnnounces(Role& role, const Request&) {
    std::string list;
    for (const Row& announcement : role.data().rows("announcement")) {
        if (role.level() < announcement["from_level"] || role.level() > announcement["to_level"]) continue;
        list += (list.empty() ? "" : ",") + announcement.text("id") + "," + escaped(announcement.text("text"));
    }
    return Reply{}.str(1, list);
}

}  // namespace server
