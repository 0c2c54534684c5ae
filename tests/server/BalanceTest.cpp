/*
 * Pits a role's team against monsters of its own level and checks that it wins nearly every time,
 * in a moderate number of rounds. For each job one game is opened and its role is raised through
 * the levels, so what it gains at one level stays with it at the next. The level 1 fight comes
 * before any equipping and so tests the bare new role.
 */
#include "server/core/Random.h"
#include "server/fight/Simulation.h"
#include "server/fight/Team.h"
#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kBandit = 102;
constexpr Int kArcher = 103;
constexpr Int kChief = 104;
constexpr Int kWarlord = 111;
constexpr int kFights = 50;

/// What an ordinary player has by that level: green equipment of its band, two skills and two blue partners.
void equipFor(Role& role, Int level) {
    setLevel(role, level);
    for (Int site = 1; site <= 8; ++site) {
        // Site 4 and sites 6 to 8 hold pieces that fit any job, so their job digit is 0.
        const Int job = site == 4 || site > 5 ? 0 : role.job();
        // Bands are ten levels wide: level 35, site 1 and job 2 give 10000 + 3000 + 100 + 20 + 3 =
        // 13123, and level 100 still falls in band 9.
        const Int piece = 10000 + 1000 * ((level - 1) / 10) + 100 * site + 10 * job + 3;
        wear(role, addEquipment(role, piece)["equip_extern_id"]);
    }
    for (const Int n : {1, 2}) teachRoleSkill(role, {100 * role.job() + n, level / 2});
    for (const Int order : {1, 2}) {
        // The role is equipped four times over, so a partner is added only while its place is
        // still free.
        if (std::ssize(partnersInWar(role)) < order)
            setPartnerInWar(role, order, addPartner(role, 3 + order)["extern_id"]);
    }
}

void expectShortWins(Role& role, const std::vector<Monster>& monsters) {
    SCOPED_TRACE(testing::Message{} << "job " << role.job() << ", level " << monsters[0].level << ", kind "
                                    << monsters[0].kind);
    const Team own = teamOf(role);
    const Team foes = monsterTeam(role.data(), monsters);
    // A fixed seed gives the same 50 fights on each run.
    Random random{1};
    int wins = 0;
    double rounds = 0;
    for (int fight = 0; fight < kFights; ++fight) {
        const FightRecord record = simulate(role.data(), own, foes, random);
        wins += record.leftWon;
        rounds += record.actions.back().round;
    }
    // At least 45 of the 50 fights must be won.
    EXPECT_GE(wins, kFights * 9 / 10);
    EXPECT_THAT(rounds / kFights, testing::AllOf(testing::Ge(2), testing::Le(8)));
}

TEST(Balance, AnOrdinaryTeamBeatsMonstersOfItsLevelInAFewRounds) {
    for (const Int job : {1, 2, 3, 4}) {
        Game{job}.role([](Role& role) {
            expectShortWins(role, {{kBandit, 1}});
            for (const Int level : {15, 35, 60, 100}) {
                equipFor(role, level);
                expectShortWins(role, {{kBandit, level}, {kBandit, level}, {kArcher, level}});
                expectShortWins(role, {{kChief, level}, {kBandit, level}});
                expectShortWins(role, {{kWarlord, level}});
            }
        });
    }
}

}  // namespace
}  // namespace server
