// What a role is given for nothing: gift codes, the gifts of the first seven days, and the day's boxes.

#include <algorithm>

#include "server/features/Handlers.h"

namespace server {
namespace {

// A record here means that the role has used the code, so the same code works once for each role.
constexpr Table kUsedCodes{.name = "used_gift_code", .columns = "code_id role_id"};

constexpr Int kBoxes = 9;

Int openBoxes(const Record& award) {
    return std::ssize(award.run("id_"));
}

// Starts the clock again and sets the wait for the next box. The wait goes by how many boxes are
// open, not by which ones, and is 0 when the table has no further row.
void waitForNextBox(Role& role, Record& award) {
    const Row* next = role.data().find("activity_online_award_info", openBoxes(award) + 1);
    award.set("online_day_utc", role.now()).set("waiting_time", next ? (*next)["waiting_time"] : 0);
}

Int secondsWaited(Role& role, const Record& award) {
    return std::max<Int>(role.now() - award["online_day_utc"], 0);
}

}  // namespace

Reply redeemGiftCode(Role& role, const Request& request) {
    const auto codes = role.data().rows("gift_code");
    const auto code = std::ranges::find(codes, request.str(1), [](const Row& row) { return row.text("code"); });
    require(code != codes.end() && !role.find(kUsedCodes, (*code)["id"]), Error::BadGiftCode);
    // Creating the record is what marks the code as used.
    role.record(kUsedCodes, (*code)["id"]);
    giveItem(role, (*code)["item_id"]);
    return Reply{}.params((*code)["item_id"]);
}

Reply take7DayGift(Role& role, const Request& request) {
    const Int day = request.param(1);
    const Row& gifts = role.data().row("activity_7daygift_info", day, Error::BadParameter);
    Record& taken = role.record(kSevenDayGiftTable);
    const std::string column = numbered("", day, "day_utc");
    // Compares with the count of login days, so the gift of an earlier day can still be taken
    // later.
    require(day <= taken["login_day_count"], Error::SevenDayGiftNotDue);
    require(taken[column] == 0, Error::AwardTaken);
    // The mark is the one that the client makes in its copy.
    taken.set(column, day);

    const Items gains = grant(role, itemsOf(gifts));
    Reply reply = replyWithEquipment(role, gains).params(day);
    // Param 1 is the day, so the first item takes params 2 and 3 and the second takes 4 and 5.
    for (int n = 2; const Item& gained : gains) {
        reply.param(n, gained.id).param(n + 1, gained.count);
        n += 2;
    }
    return reply;
}

void startOnlineAward(Role& role) {
    waitForNextBox(role, role.record(kOnlineAwardTable));
}

Reply getOnlineAward(Role& role, const Request&) {
    const Record& award = role.record(kOnlineAwardTable);
    return Reply{}.params(secondsWaited(role, award)).record(1, award);
}

Reply openOnlineBox(Role& role, const Request& request) {
    const Int box = request.param(1, 1, kBoxes);
    Record& award = role.record(kOnlineAwardTable);
    require(award[numbered("id_", box)] == 0, Error::AwardTaken);
    // Boxes 1 to 8 may be opened in any order, but the ninth only when the other eight are open.
    require(box < kBoxes || openBoxes(award) == kBoxes - 1, Error::AwardNotEarned);
    require(secondsWaited(role, award) >= award["waiting_time"], Error::SevenDayGiftNotDue);
    // The box is marked before waitForNextBox counts the open ones, so the new wait already takes
    // it into account.
    waitForNextBox(role, award.set(numbered("id_", box), box));

    const Row& content = role.data().row("activity_online_award_info", box);
    gain(role, moneyKind(content["money_type"]), content["money_num"]);
    // A box without an item is answered with id 0 and count 0, so the params keep their places.
    const Item item = content["item_id"] ? grant(role, {{content["item_id"], content["item_num"]}}).at(0) : Item{0, 0};
    // The waiting time sent here is that of the next box, as the old one has been replaced above.
    return replyWithEquipment(role, {item})
        .params(box, content["money_type"], content["money_num"], item.id, item.count, award["waiting_time"]);
}

}  // namespace server
