/*
 * Manages the partners and beasts a role owns, each as a record of its own plus an entry in a
 * roster of numbered sites. Adding goes through `enlist`, which claims a site holding 0, and
 * removing writes 0 back so that the site can be used again. The choice of who is in war is kept
 * in the same roster records, and one in war must be withdrawn before removal.
 */
#include "server/rules/Companions.h"

#include <algorithm>

#include "server/core/Text.h"
#include "server/rules/Skills.h"

namespace server {
namespace {

/// Puts `replacement` into the first site of a roster that holds `id`; false when none does.
bool replaceInRoster(Record& roster, Int id, Int replacement) {
    for (Int n = 1; roster.has(numbered("site_", n)); ++n) {
        if (roster[numbered("site_", n)] != id) continue;
        roster.set(numbered("site_", n), replacement);
        return true;
    }
    return false;
}

Record& enlist(Role& role, const Table& table, const Table& roster, Error ifFull) {
    const Int id = role.world().nextId();
    // Looking for id 0 finds the first free site. This comes before the record is made, so a full
    // roster refuses without leaving a companion that no site names.
    require(replaceInRoster(role.record(roster), 0, id), ifFull);
    return role.record(table, id);
}

}  // namespace

Record& partner(Role& role, Int id) {
    return role.record(kPartnerTable, id, Error::NoPartner);
}

const Row& partnerInfo(Role& role, Int id) {
    return role.data().row("partner_info", partner(role, id)["partner_id"]);
}

std::vector<Int> partnerIds(Role& role) {
    return role.record(kPartnerRosterTable).run("site_");
}

Record& addPartner(Role& role, Int kind) {
    // An unknown kind is refused here, before a site is claimed.
    const Row& info = role.data().row("partner_info", kind, Error::NoPartner);
    Record& added = enlist(role, kPartnerTable, kPartnerRosterTable, Error::PartnersFull).set("partner_id", kind);
    Record& skills = role.record(kPartnerSkillsTable, added.key());
    // A level below 1 in the table counts as 1, and a master skill id of 0 means that the partner
    // has none.
    if (const Skill master{info["master_skill_id"], std::max<Int>(info["master_skill_level"], 1)}; master.id != 0) {
        setSkillLevel(role.data(), skills.set("mstar_skill_lv", master.level), master);
    }
    return added;
}

void removePartner(Role& role, Int id) {
    // Going through `partner` also refuses an id that the role does not own, before anything is
    // changed.
    require(std::ranges::count(partnersInWar(role), partner(role, id).key()) == 0, Error::PartnerIsFighting);
    replaceInRoster(role.record(kPartnerRosterTable), id, 0);
    role.erase(kPartnerSkillsTable, id);
    role.erase(kPartnerTable, id);
}

void setPartnerInWar(Role& role, Int order, Int id) {
    require(order == 1 || order == 2, Error::BadParameter);
    // The lookup refuses an id that is not the role's, so the place holds either 0 or an owned
    // partner.
    role.record(kPartnerRosterTable).set(numbered("inwar_partner", order), id == 0 ? 0 : partner(role, id).key());
}

std::vector<Int> partnersInWar(Role& role) {
    return role.record(kPartnerRosterTable).run("inwar_partner");
}

Record& beast(Role& role, Int id) {
    return role.record(kBeastTable, id, Error::NoBeast);
}

const Row& beastInfo(Role& role, Int id) {
    return role.data().row("animal_info", beast(role, id)["animal_id"]);
}

std::vector<Int> beastIds(Role& role) {
    return role.record(kBeastRosterTable).run("site_");
}

Record& addBeast(Role& role, Int kind) {
    // Checked first, as with partners, so that a wrong kind takes up no site.
    require(role.data().find("animal_info", kind), Error::NoBeastInfo);
    return enlist(role, kBeastTable, kBeastRosterTable, Error::BeastsFull).set("animal_id", kind);
}

void removeBeast(Role& role, Int id) {
    require(beast(role, id).key() != beastInWar(role), Error::BeastIsFighting);
    replaceInRoster(role.record(kBeastRosterTable), id, 0);
    role.erase(kBeastTable, id);
}

void setBeastInWar(Role& role, Int id) {
    role.record(kBeastRosterTable).set("animal_inwar", id == 0 ? 0 : beast(role, id).key());
}

Int beastInWar(Role& role) {
    return role.record(kBeastRosterTable)["animal_inwar"];
}

void setShenbing(Role& role, Int kind, Int level) {
    require(role.data().find("shenbing_info", kind), Error::NoShenbing);
    // The skill level is set along with the weapon's, so a repeated call overwrites both.
    role.info().set("shenbing_id", kind).set("shenbing_lv", level).set("shenbing_skill_lv", level);
}

}  // namespace server
