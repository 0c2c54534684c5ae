/*
 * Builds the teams that a fight is made of, from a role's own state or from monster and encounter
 * tables. Fighters are placed by position first, because the beast's bonuses are added to whoever
 * stands there, and the supports carry only a kind and a skill. Encounters collect their monsters
 * and go through monsterTeam, then add an id and supports. The resulting Team is a plain value,
 * which scale can still adjust.
 */
#include "server/fight/Team.h"

#include <algorithm>

#include "server/core/Text.h"
#include "server/rules/Companions.h"

namespace server {
namespace {

using enum Attribute;

constexpr Int kPositions = 3;
// A monster of quality 3 gets a share of 6000.
constexpr Int kSharePerMonsterQuality = 2000;
// By the size of the group that a monster is meant for.
constexpr std::array<Int, kPositions> kMonsterLifeShares{25000, 15000, 10000};

Fighter monsterFighter(const GameData& data, const Monster& monster) {
    const Row& info = data.row("monster_info", monster.kind, Error::BadFightData);
    const Row& emphasis = data.row("properties_emphasis_config", info["properties_emphasis_id"]);
    Attributes attributes{data.row("beast_level_attri", monster.level)};
    for (Int id = 1; id <= Attributes::kCount; ++id) {
        // The emphasis is applied first and the quality to its rounded result, for every attribute
        // alike.
        attributes.at(id) =
            shareOf(shareOf(attributes.at(id), emphasis.at(id)), info["quality"] * kSharePerMonsterQuality);
    }
    // "renshu" runs from 1 to 3, and 1 picks the share of 25000; any other value makes at() throw.
    // Life stays at 1 or more, as the simulation divides by it.
    attributes[Hp] = std::max<Int>(shareOf(attributes[Hp], kMonsterLifeShares.at(info["renshu"] - 1)), 1);

    // Skill levels round up, so a monster of level 7 has skills of level 4 and one of level 1
    // still has level 1.
    Fighter fighter{Fighter::Type::Monster, monster.kind, info.text("name"), attributes, info["normal_id"]};
    // Monsters train half as hard as a player may.
    for (const Int skill : info.run("skill_id_")) fighter.skills.push_back({skill, (monster.level + 1) / 2});
    return fighter;
}

// The column "skill_lv" is used as the skill's id here; its level comes from the caller and is
// raised to at least 1.
Support beastSupport(const GameData& data, Int kind, Int level) {
    return {kind, {data.row("animal_info", kind)["skill_lv"], std::max<Int>(level, 1)}};
}

Support shenbingSupport(const GameData& data, Int kind, Int level) {
    return {kind, {data.row("shenbing_info", kind)["skill_id"], std::max<Int>(level, 1)}};
}

// Each bonus goes either to all partners or to all who are not partners, which in a role's team is
// the role.
void applyGasField(Team& team, const BeastBonuses& bonuses) {
    for (auto& fighter : team.fighters) {
        for (const BeastBonus& bonus : bonuses) {
            if (!fighter || bonus.forPartners != (fighter->type == Fighter::Type::Partner)) continue;
            fighter->attributes += bonus.attributes;
        }
    }
}

/// The matrix works while the role stands at its head: then each of its bonuses goes to one position.
void applyMatrix(Team& team, const BeastBonuses& bonuses, Int head) {
    if (!team.fighters.at(head) || team.fighters.at(head)->type != Fighter::Type::Role) return;
    // Starts at the head and wraps around: with head 1 the bonuses go to positions 1, 2 and 0. An
    // empty position uses up its bonus.
    for (Int position = head; const BeastBonus& bonus : bonuses) {
        if (auto& fighter = team.fighters[position++ % kPositions]) fighter->attributes += bonus.attributes;
    }
}

}  // namespace

Team& Team::scale(Int share) {
    for (auto& fighter : fighters) {
        if (!fighter) continue;
        Attributes& attributes = fighter->attributes;
        // Only each fighter's change is carried into the team's power, so any part of it that does
        // not come from fighters stays. Attributes outside the list below, such as speed, are not
        // scaled.
        power -= attributes.power();
        for (const Attribute scaled : {Hp, OuterAttack, InnerAttack, OuterDefence, InnerDefence}) {
            attributes[scaled] = std::max<Int>(shareOf(attributes[scaled], share), 1);
        }
        power += attributes.power();
    }
    return *this;
}

Team teamOf(Role& role) {
    Team team{.id = role.id(), .power = totalPower(role)};
    const Record& formation = role.record(kPartnerRosterTable);
    const Int lead = formation["role_pos"];
    // The 0 is the plain skill, so the role falls back on the bare-handed strikes.
    team.fighters.at(lead) = {Fighter::Type::Role,  role.job(), role.name(),
                              roleAttributes(role), 0,          activeRoleSkills(role)};
    for (const Int order : {1, 2}) {
        const Int id = formation[numbered("inwar_partner", order)];
        if (id == 0) continue;
        const Row& info = partnerInfo(role, id);
        // Partners follow behind the role and wrap around: with the role at 2 they stand at 0 and
        // 1. An unused first slot leaves its position empty; the second partner does not move up.
        team.fighters[(lead + order) % kPositions] = {.type = Fighter::Type::Partner,
                                                      .kind = info["partner_id"],
                                                      .name = info.text("partner_name"),
                                                      .attributes = partnerAttributes(role, id),
                                                      .skills = activePartnerSkills(role, id)};
    }

    if (const Int id = beastInWar(role)) {
        const Record& owned = beast(role, id);
        team.beast = beastSupport(role.data(), owned["animal_id"], owned["skill_level"]);
        // Both kinds of bonus depend on a beast in war. They raise attributes only; the power set
        // above is left as it is.
        applyGasField(team, gasFieldBonuses(role, id));
        applyMatrix(team, matrixBonuses(role, id), owned["matrix_pos"]);
    }
    if (const Int kind = role.info()["shenbing_id"]) {
        team.shenbing = shenbingSupport(role.data(), kind, role.info()["shenbing_skill_lv"]);
    }
    return team;
}

Team encounterTeam(const GameData& data, Int encounter, Int level) {
    const Row& info = data.row("minglei_beast_info", encounter, Error::BadFightData);
    // A level fixed by the row replaces the caller's, and a monster's own level replaces both:
    // caller 30, row 40 and monster 0 give 40, while monster 45 gives 45.
    if (info["lv_change"] != 0) level = info["lv_change"];

    std::vector<Monster> monsters;
    for (Int n = 1; n <= kPositions; ++n) {
        const Int kind = info[numbered("bitarray_monster_id_", n)];
        const Int ownLevel = info[numbered("bitarray_monster_lv_", n)];
        // Unused slots are dropped, so later monsters move up: with slot 1 empty, the monster of
        // slot 2 stands in front.
        if (kind != 0) monsters.push_back({kind, ownLevel != 0 ? ownLevel : level});
    }

    Team team = monsterTeam(data, monsters);
    team.id = encounter;
    if (const Int kind = info["animal_id"]) team.beast = beastSupport(data, kind, info["animal_lv"]);
    if (const Int kind = info["shengbing_id"]) team.shenbing = shenbingSupport(data, kind, info["shengbing_lv"]);
    return team;
}

Team monsterTeam(const GameData& data, const std::vector<Monster>& monsters) {
    // Checked before the loop, which indexes the three positions without a test of its own.
    require(!monsters.empty() && std::ssize(monsters) <= kPositions, Error::BadMonsterCount);
    Team team;
    for (std::size_t position = 0; const Monster& monster : monsters) {
        team.power += team.fighters[position++].emplace(monsterFighter(data, monster)).attributes.power();
    }
    return team;
}

}  // namespace server
