/*
 * Turns a finished FightRecord and its two teams into five JSON texts. Small builders each make
 * one flat entry for a party, site, action, hit or recovery, and sectionsOf gathers the entries
 * into arrays and wraps each under its name. The hits leave their actions here and become one
 * running list, so the order of that list carries meaning.
 */
#include "server/fight/FightRecord.h"

#include <json/json.h>

#include "server/core/Reply.h"
#include "server/core/Text.h"

namespace server {
namespace {

// Fighter::Type leaves 3 and 4 free, and the two supports take them in the same "type" member.
constexpr Int kBeastType = 3;
constexpr Int kShenbingType = 4;

/// Every value of a record is a text.
Json::Value object(std::initializer_list<std::pair<const char*, Field>> members) {
    Json::Value value;
    for (const auto& [name, field] : members) value[name] = field.text;
    return value;
}

std::string section(const char* name, const Json::Value& content) {
    Json::Value holder;
    holder[name] = content;
    return jsonText(holder);
}

// One role anywhere in the team decides it; a team of partners alone would count as monsters.
Fighter::Type partyType(const Team& team) {
    for (const auto& fighter : team.fighters) {
        if (fighter && fighter->type == Fighter::Type::Role) return Fighter::Type::Role;
    }
    return Fighter::Type::Monster;
}

// Both sides begin alike, at 100 of 100 inner force and 2 of 10 rage. The simulation's reserves
// start from the same constants, which keeps the sums of a playback in step with it.
Json::Value parties(const Team& left, const Team& right) {
    return object({{"attackeid", left.id},
                   {"beattackid", right.id},
                   {"beattacktype", partyType(right)},
                   {"attackzhenqi_begin", kMaxInnerForce},
                   {"attackzhenqi_max", kMaxInnerForce},
                   {"attacknuqi_begin", kRageAtStart},
                   {"attacknuqi_max", kMaxRage},
                   {"beattackzhenqi_begin", kMaxInnerForce},
                   {"beattackzhenqi_max", kMaxInnerForce},
                   {"beattacknuqi_begin", kRageAtStart},
                   {"beattacknuqi_max", kMaxRage},
                   {"mapid", 0},
                   {"musicid", 0}});
}

// The defaults serve beasts and divine weapons, which are listed without life or name.
Json::Value siteEntry(Int site, Int kind, Field type, Int life = 0, std::string_view name = {}) {
    return object(
        {{"site", site}, {"id", kind}, {"type", type}, {"hp_begin", life}, {"hp_max", life}, {"name", escaped(name)}});
}

// The site number advances before the empty check, so a gap does not shift those behind it: with
// offset 5, the fighter at position 2 is at site 8 even if position 1 is empty.
void appendSites(Json::Value& sites, const Team& team, Int offset) {
    for (Int site = offset; const auto& fighter : team.fighters) {
        ++site;
        if (!fighter) continue;
        sites.append(siteEntry(site, fighter->kind, fighter->type, fighter->attributes[Attribute::Hp], fighter->name));
    }
    if (team.beast) sites.append(siteEntry(offset + kBeastSite, team.beast->kind, kBeastType));
    if (team.shenbing) sites.append(siteEntry(offset + kShenbingSite, team.shenbing->kind, kShenbingType));
}

// Needs at least one hit, since it reads the first one's site. The simulation provides it by
// giving every action a main target.
Json::Value actionEntry(const FightRecord::Action& action) {
    return object({{"skillid", action.skill},
                   {"site", action.site},
                   {"recovezhenqi", action.innerForceGained},
                   {"recovenuqi", action.rageGained},
                   {"expendzhenqi", action.innerForceSpent},
                   {"expendnuqi", action.rageSpent},
                   {"befiresite", action.hits.front().site},
                   {"befirecount", action.hits.size()},
                   {"round", action.round}});
}

Json::Value hitEntry(const FightRecord::Hit& hit) {
    return object({{"site", hit.site},
                   {"recovehp", hit.healing},
                   {"hurt", hit.damage},
                   {"evade", hit.evaded},
                   {"antihurt", hit.counter},
                   {"crit", hit.critical},
                   {"multattack", hit.doubled},
                   {"xixue", hit.drained},
                   {"deductzhenqi", hit.innerForceLost},
                   {"deductnuqi", hit.rageLost},
                   {"buffereid", listText(hit.buffs)}});
}

// The healing slots go by position, the front first; a position with nobody standing keeps 0.
Json::Value recoveryEntry(const FightRecord::Recovery& recovery) {
    return object({{"round", recovery.round},
                   {"side", recovery.left ? "left" : "right"},
                   {"recoverzhenqi", recovery.innerForce},
                   {"ziliao1", recovery.healing[0]},
                   {"ziliao2", recovery.healing[1]},
                   {"ziliao3", recovery.healing[2]}});
}

}  // namespace

std::array<std::string, kRecordSections> sectionsOf(const FightRecord& record, const Team& left, const Team& right) {
    // Created as arrays, so that a list without entries is written as an empty array and not as
    // null, as with the rounds of a fight decided in round 1.
    Json::Value sites{Json::arrayValue}, actions{Json::arrayValue}, hits{Json::arrayValue}, rounds{Json::arrayValue};
    appendSites(sites, left, 0);
    appendSites(sites, right, kSitesPerSide);
    for (const auto& action : record.actions) {
        actions.append(actionEntry(action));
        // A hit does not name its action; only the order and "befirecount" tie them. Two actions
        // with counts 2 and 1 own the first two entries and the third.
        for (const auto& hit : action.hits) hits.append(hitEntry(hit));
    }
    for (const auto& recovery : record.recoveries) rounds.append(recoveryEntry(recovery));

    // The order is fixed: fight() stores these as "section_1" to "section_5" by counting through
    // them.
    return {section("fighterrecord", parties(left, right)), section("siterecord", sites),
            section("skillrelease", actions), section("befirerecord", hits), section("roundrecord", rounds)};
}

}  // namespace server
