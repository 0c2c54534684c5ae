#include "server/rules/Mail.h"

#include <algorithm>

#include "server/core/Calendar.h"

namespace server {

Int sendMail(Role& role, const Mail& mail) {
    // The time is the mail's id, so mails of the same second are spread over the following ones.
    const auto mailbox = role.records(kMailTable);
    const Int id = mailbox.empty() ? role.now() : std::max(role.now(), mailbox.back()->key() + 1);
    role.record(kMailTable, id)
        .set("receive_time", role.now())
        .set("attachment_id", mail.attachment.id)
        .set("attachment_num", mail.attachment.count)
        .setText("caption", mail.caption)
        .setText("content", mail.content)
        .setText("time_str", formatTime(role.now()));
    return id;
}

}  // namespace server
