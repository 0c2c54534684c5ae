// The records that the client downloads after signing in.
#include <algorithm>

#include <json/json.h>

#include "server/features/Handlers.h"

namespace server {
namespace {

// The most records that one request may ask for, whether it gives a count or a bare list of ids.
constexpr int kRecordsPerReply = 10;
// Sent beside each piece, in the param with the same number as its record.
constexpr Int kEquipmentRecord = 4;
constexpr Int kGiftDays = 7;

// For tables in which the role has a single record, so no key is needed.
Reply ownRecord(Role& role, const Table& table) {
    return Reply{}.record(1, role.record(table));
}

/// For the methods that name the role in "param1" although the token has done so already.
Reply namedRecord(Role& role, const Request& request, const Table& table) {
    // A request without the id counts as naming the role itself; any other role's id is refused.
    require(request.paramOr(1, role.id()) == role.id(), Error::IllegalUser);
    return ownRecord(role, table);
}

/// "param1" is the number of ids that follow it.
Reply countedRecords(Role& role, const Request& request, const Table& table, Error ifMissing) {
    // 0 is allowed and gives a reply without records.
    const auto count = static_cast<int>(request.param(1, 0, kRecordsPerReply));
    Reply reply;
    // The ids start one param later than the records: with a count of 2, "param2" and "param3"
    // become records 1 and 2.
    for (int n = 1; n <= count; ++n) reply.record(n, role.record(table, request.param(n + 1), ifMissing));
    return reply.params(count);
}

}  // namespace

Reply getRoleInfo(Role& role, const Request&) {
    return ownRecord(role, kRoleTable);
}

Reply getBackPack(Role& role, const Request& request) {
    // Pages count from 1 and cells from 0, so page 1 starts at cell 0 and page 2 at cell
    // kBagPageCells.
    const Int first = (request.param(2, 1, kMaxBagCells / kBagPageCells) - 1) * kBagPageCells;
    const Items cells = bagCells(role);
    Json::Value page;
    page["use_capacity"] = std::to_string(cells.size());
    // All numbers on the page go out as JSON strings.
    page["max_capacity"] = std::to_string(bagCapacity(role));
    page["items"] = Json::arrayValue;
    // Stops at the last used cell, so the last page may be short. A page beyond it has no items
    // but still tells both capacities.
    for (Int i = first; i < std::min<Int>(first + kBagPageCells, cells.size()); ++i) {
        Json::Value& entry = page["items"].append(Json::objectValue);
        entry["id"] = std::to_string(cells[i].id);
        entry["num"] = std::to_string(cells[i].count);
    }
    return Reply{}.data(1, jsonText(page));
}

Reply getEquipInfo(Role& role, const Request& request) {
    Reply reply;
    // The ids start at "param1", with no count before them. `n` rises in a statement of its own
    // because the param and the record must share it.
    for (int n = 1; const Int id : request.params(1, kRecordsPerReply)) {
        reply.param(n, kEquipmentRecord).record(n, equipment(role, id));
        ++n;
    }
    return reply;
}

Reply getMainTask(Role& role, const Request&) {
    return ownRecord(role, kTaskTable);
}

Reply getRoleSkills(Role& role, const Request& request) {
    return namedRecord(role, request, kRoleSkillsTable);
}

Reply getDress(Role& role, const Request& request) {
    return namedRecord(role, request, kDressTable);
}

Reply getPartnerList(Role& role, const Request&) {
    return ownRecord(role, kPartnerRosterTable);
}

Reply getPartners(Role& role, const Request& request) {
    return countedRecords(role, request, kPartnerTable, Error::NoPartner);
}

Reply getPartnerSkills(Role& role, const Request& request) {
    // One partner for each request, unlike getPartners, which takes a counted list.
    return Reply{}.record(1, partnerSkills(role, request.param(1)));
}

Reply getAnimalList(Role& role, const Request&) {
    return ownRecord(role, kBeastRosterTable);
}

Reply getAnimals(Role& role, const Request& request) {
    return countedRecords(role, request, kBeastTable, Error::NoBeast);
}

Reply getVipInfo(Role& role, const Request&) {
    return ownRecord(role, kVipTable);
}

Reply get7DayGiftInfo(Role& role, const Request&) {
    return ownRecord(role, kSevenDayGiftTable);
}

Reply getMeridiansInfo(Role& role, const Request&) {
    return ownRecord(role, kMeridiansTable);
}

Reply getMaidInfo(Role& role, const Request&) {
    return ownRecord(role, kMaidTable);
}

void startMainTask(Role& role) {
    // The first row of the table is the first task, so the order of the rows matters. Without any
    // rows the task is 0.
    const auto tasks = role.data().rows("task_info");
    role.record(kTaskTable).set("task_id", tasks.empty() ? 0 : tasks.front()["task_id"]);
}

// Adds a day on every call and does not compare dates, so the caller must see to it that this
// happens once a day. The count stays at 7 once it is there.
void countLoginDay(Role& role) {
    Record& gift = role.record(kSevenDayGiftTable);
    gift.set("login_utc", role.now()).set("login_day_count", std::min(gift["login_day_count"] + 1, kGiftDays));
}

}  // namespace server
