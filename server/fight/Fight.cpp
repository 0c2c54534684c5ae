/*
 * Builds the role's team, has the fight simulated and stores the result as a row of the role,
 * whose key the outcome carries for a later look-up. A won encounter also leaves a marker row,
 * which claimVictory erases.
 */
#include "server/fight/Fight.h"

#include "server/core/Text.h"
#include "server/fight/Simulation.h"

namespace server {
namespace {

constexpr Table kFights{
    .name = "fights",
    .columns = "key won left_power right_power section_1= section_2= section_3= section_4= section_5="};
constexpr Table kVictories{.name = "victories", .columns = "encounter"};

constexpr std::size_t kFightsKept = 3;

// Compares life at the start with life at the end, so what the foes healed in between is not
// counted. The right side's sites follow the left's: its front fighter is at site 6, and an empty
// position still uses up its number.
Int lifeLost(const Team& right, const FightRecord& record) {
    Int lost = 0;
    for (Int site = kSitesPerSide; const auto& fighter : right.fighters) {
        ++site;
        if (fighter) lost += fighter->attributes[Attribute::Hp] - record.finalLife[site];
    }
    return lost;
}

}  // namespace

Outcome fight(Role& role, const Team& foes) {
    const Team own = teamOf(role);
    const FightRecord record = simulate(role.data(), own, foes, role.random());

    Record& kept = role.record(kFights, role.world().nextId());
    kept.set("won", record.leftWon).set("left_power", own.power).set("right_power", foes.power);
    for (Int n = 1; std::string & text : sectionsOf(record, own, foes)) {
        kept.setText(numbered("section_", n++), std::move(text));
    }
    // The new row's key is still read below, so that row must be among those kept.
    role.keepLast(kFights, kFightsKept);
    return {record.leftWon, kept.key(), lifeLost(foes, record)};
}

Outcome fightEncounter(Role& role, Int encounter) {
    const Outcome outcome = fight(role, encounterTeam(role.data(), encounter, role.level()));
    if (outcome.won) {
        role.record(kVictories, encounter);
    } else {
        // A loss also withdraws an earlier win that was never claimed.
        role.erase(kVictories, encounter);
    }
    return outcome;
}

bool hasVictory(Role& role, Int encounter) {
    return role.find(kVictories, encounter) != nullptr;
}

void claimVictory(Role& role, Int encounter, Error ifNone) {
    require(hasVictory(role, encounter), ifNone);
    role.erase(kVictories, encounter);
}

const Row& keptFight(Role& role, Int key) {
    return role.record(kFights, key, Error::NoFightData);
}

}  // namespace server
