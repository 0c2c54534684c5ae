// The mailbox. The client keeps what it has fetched, so it is told only of the mails that came later.

#include <algorithm>

#include "server/features/Handlers.h"

namespace server {
namespace {

/// The id of the newest mail that the client holds.
constexpr Table kFetched{.name = "mail_fetched", .columns = "role_id newest"};

// The item's id comes first, then how many of it.
constexpr Item kWelcomeGift{50002, 2};

// Relies on later mails having larger ids: with "newest" at 5 and mails 3, 5 and 8, the list holds
// just 8. An id equal to the mark counts as fetched.
std::string unfetchedIds(Role& role) {
    std::vector<Int> ids;
    for (const Record* mail : role.records(kMailTable)) {
        if (mail->key() > role.record(kFetched)["newest"]) ids.push_back(mail->key());
    }
    return listText(ids);
}

Record& askedMail(Role& role, const Request& request) {
    return role.record(kMailTable, request.param(1), Error::NoData);
}

}  // namespace

// Leaves the mark where it is, so a mail is reported again at the next check until its content has
// been fetched.
Reply checkNewMail(Role& role, const Request&) {
    const auto isUnread = [](const Record* mail) { return (*mail)["mail_read"] == 0; };
    return Reply{}.params(std::ranges::count_if(role.records(kMailTable), isUnread)).str(1, unfetchedIds(role));
}

Reply getMailList(Role& role, const Request&) {
    // With the mark back at 0 every mail of a positive id counts as unfetched, so the list below
    // is the whole mailbox.
    role.record(kFetched).set("newest", 0);
    return Reply{}.str(1, unfetchedIds(role));
}

Reply getMailInfo(Role& role, const Request& request) {
    const Record& mail = askedMail(role, request);
    Record& fetched = role.record(kFetched);
    // Opening an older mail must not move the mark back: at 8, fetching mail 3 leaves it at 8.
    fetched.set("newest", std::max(fetched["newest"], mail.key()));
    return Reply{}.params(mail.key()).record(1, mail);
}

Reply readMail(Role& role, const Request& request) {
    return Reply{}.params(askedMail(role, request).set("mail_read", 1).key());
}

Reply takeMailAttachment(Role& role, const Request& request) {
    Record& mail = askedMail(role, request);
    require(mail["attachment_id"] != 0, Error::NoReward);
    require(mail["attachment_got"] == 0, Error::AwardTaken);
    mail.set("attachment_got", 1);
    // A mail that names an item but no number still yields one: 0 becomes 1, and 3 stays 3.
    const Int count = std::max<Int>(mail["attachment_num"], 1);
    giveItem(role, mail["attachment_id"], count);
    return Reply{}.params(mail.key(), mail["attachment_id"], count);
}

void sendWelcomeMail(Role& role) {
    sendMail(role, {"初入江湖", "少侠初来乍到，些许盘缠还请收下。【武林】中每日都有礼物，莫要错过。", kWelcomeGift});
}

}  // namespace server
