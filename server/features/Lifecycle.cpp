/*
 * Sets up roles and starts their days by running lists of hooks from the features. createRole
 * makes the role and its basic records, runs the hooks for new roles and then begins its first
 * day; createDemoRole adds the demo hooks to a role made that way.
 */
#include "server/features/Lifecycle.h"

#include "server/core/Calendar.h"
#include "server/features/Handlers.h"
#include "server/features/Kits.h"

namespace server {
namespace {

// Not a daily table, since it has to remember the day before.
constexpr Table kLastDay{.name = "last_day", .columns = "role_id day"};

constexpr Int kDemoJob = 3;
constexpr const char* kDemoName = "云中客";

constexpr Hook* kOnNewRole[] = {
    giveStarterKit,

    startMainTask,

    greetNewRole,

    sendWelcomeMail,
};

// Before a role's first request of a day. Records of a `daily` table need no hook: they are gone by then.
constexpr Hook* kOnNewDay[] = {
    renewVipDay,

    renewMaidDay,

    countLoginDay,

    startOnlineAward,
};

// The kit comes first, because later hooks build on what it gives.
constexpr Hook* kOnDemoRole[] = {
    giveDemoKit,

    cultivateDemoPartners,

    furnishDemoHouse,

    openDemoChapters,

    rankDemoRole,

    sendDemoMail,
};

}  // namespace

Role& createRole(const Account& account, Int job, const std::string& name) {
    // An unknown job is refused before a role is added.
    require(account.world.data().find("role_job_info", job), Error::BadParameter);
    Role& role = account.world.addRole(account.name, account.server, name);
    role.info().set("job_id", job);
    for (const Table* table :
         {&kDressTable, &kMeridiansTable, &kPartnerRosterTable, &kBeastRosterTable, &kRoleSkillsTable, &kMaidTable}) {
        role.record(*table);
    }
    for (Hook* hook : kOnNewRole) hook(role);
    beginDay(role);
    return role;
}

Role& createDemoRole(const Account& account) {
    std::string name = kDemoName;
    for (Int n = 2; account.world.isNameTaken(account.server, name); ++n) name = numbered(kDemoName, n);
    Role& role = createRole(account, kDemoJob, name);
    for (Hook* hook : kOnDemoRole) hook(role);
    return role;
}

void beginDay(Role& role) {
    Record& last = role.record(kLastDay);
    // A clock that has gone back does not start a day again.
    if (last["day"] >= dayOf(role.now())) return;
    last.set("day", dayOf(role.now()));
    for (Hook* hook : kOnNewDay) hook(role);
}

}  // namespace server
