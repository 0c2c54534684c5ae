#include <algorithm>

#include "server/features/Handlers.h"

namespace server {

Reply checkNewMail(Role& role, const Request&) {
    const auto isUnread = [](const Record* mail) { return (*mail)["mail_read"] == 0; };
    return Reply{}.params(std::ranges::count_if(role.records(kMailTable), isUnread));
}

}  // namespace server
