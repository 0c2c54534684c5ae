/*
 * Tests the fight simulation, the teams that go into it and the requests that start and replay a
 * fight. Playback recomputes a fight from its five record texts alone, and the result is compared
 * with what the simulation says it ended with. Other tests count wins over 100 fights, since one
 * fight depends on chance. The last tests look at where fighters stand and who may fetch a record.
 */
#include "server/fight/Fight.h"
#include "server/fight/Simulation.h"
#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kSparring = 415;
constexpr Int kThug = 101;
constexpr Int kWitch = 108;
constexpr Int kDemon = 112;

// The record writes its numbers as text; a missing or empty field makes the conversion throw, so
// the test fails instead of reading 0.
Int number(const Json::Value& entry, const char* key) {
    return std::stoll(entry[key].asString());
}

/// Plays a record's texts by the client's rules, checks what the client relies on, and notes what it would show.
class Playback {
public:
    // Plays the whole fight on construction, so the life values are final once the object exists.
    // The sections are, in order, starting rage, sites, actions, hits and round recoveries. The
    // set belongs to the caller and gathers what was shown over many playbacks.
    Playback(const std::array<std::string, kRecordSections>& sections, std::set<std::string>& shown) : m_shown{shown} {
        const Json::Value parties = parseJson(sections[0])["fighterrecord"];
        m_rage = {number(parties, "attacknuqi_begin"), number(parties, "beattacknuqi_begin")};
        const Json::Value sites = parseJson(sections[1])["siterecord"];
        for (const Json::Value& site : sites) {
            life.at(number(site, "site")) = number(site, "hp_begin");
            m_maxLife.at(number(site, "site")) = number(site, "hp_max");
        }
        const Json::Value actions = parseJson(sections[2])["skillrelease"];
        m_hits = parseJson(sections[3])["befirerecord"];
        m_recoveries = parseJson(sections[4])["roundrecord"];
        for (const Json::Value& action : actions) play(action);
        // Every hit must have been used by some action, so a wrong target count shows up here at
        // the latest.
        EXPECT_EQ(m_nextHit, m_hits.size());
        // Round 1 has no recovery and each later one has an entry per side: a fight that ends in
        // round 4 needs 2 * 3 = 6.
        EXPECT_EQ(m_recoveries.size(), 2 * (m_round - 1));
    }

    // Indexed by site from 1, so slot 0 stays unused; sites 1 to 5 are the left side and 6 to 10
    // the right.
    std::array<Int, 11> life{};

private:
    static int sideOf(Int site) { return site > kSitesPerSide; }

    void change(Int site, Int amount, const char* what) {
        // A zero amount shows nothing and must not trip the check below, as it may name a dead or
        // empty site.
        if (amount == 0) return;
        EXPECT_GT(life.at(site), 0) << what << " on a dead or empty site";
        // Life stays between 0 and the site's maximum: 300 left after a hit of 500 becomes 0,
        // which is noted as a death and not as damage.
        life[site] = std::clamp<Int>(life[site] + amount, 0, m_maxLife[site]);
        m_shown.insert(life[site] == 0 ? "death" : what);
    }

    void startRound() {
        ++m_round;
        for (const int side : {0, 1}) {
            // The round number has already moved on, so round 2 reads entries 0 and 1, and round 3
            // reads 2 and 3.
            const Json::Value& recovery = m_recoveries[2 * (m_round - 2) + side];
            EXPECT_EQ(number(recovery, "round"), m_round);
            EXPECT_EQ(recovery["side"], side == 0 ? "left" : "right");
            m_innerForce[side] = std::min<Int>(m_innerForce[side] + number(recovery, "recoverzhenqi"), 100);
            for (const Int n : {1, 2, 3}) {
                change(side * kSitesPerSide + n, number(recovery, numbered("ziliao", n).c_str()), "round recovery");
            }
        }
    }

    void play(const Json::Value& action) {
        // Only one round is opened per action, so a record that skips a round fails at the next
        // check.
        if (number(action, "round") != m_round) startRound();
        ASSERT_EQ(number(action, "round"), m_round);
        const Int site = number(action, "site");
        // Turns a site into its place on its own side: site 7 is place 2 on the right.
        const Int role = site - sideOf(site) * kSitesPerSide;
        // Beast and shenbing have no life of their own to check; only fighters must be alive to
        // act.
        EXPECT_TRUE(role >= kBeastSite || life[site] > 0) << "a dead fighter acts";
        m_shown.insert(role == kBeastSite ? "beast" : role == kShenbingSite ? "shenbing" : "fighter");

        Int& innerForce = m_innerForce[sideOf(site)];
        Int& rage = m_rage[sideOf(site)];
        // Costs must be covered by what the side holds now, before this action's own gains are
        // added.
        EXPECT_GE(innerForce, number(action, "expendzhenqi"));
        EXPECT_GE(rage, number(action, "expendnuqi"));
        // The cost goes off before the cap applies: 90 - 20 + 50 = 120 is kept at 100. Rage works
        // the same way with a cap of 10.
        innerForce = std::min<Int>(innerForce - number(action, "expendzhenqi") + number(action, "recovezhenqi"), 100);
        rage = std::min<Int>(rage - number(action, "expendnuqi") + number(action, "recovenuqi"), 10);

        const Int count = number(action, "befirecount");
        ASSERT_GE(count, 1);
        m_shown.insert(count == 1 ? "one target" : "many targets");
        // Hits lie in one flat list in the order of the actions, so the next unused hit must be
        // the one on this action's first target.
        EXPECT_EQ(m_hits[m_nextHit]["site"], action["befiresite"]);
        // The counter stands in the first hit only and strikes the actor before the hits land, so
        // an actor it kills can no longer steal life.
        change(site, -number(m_hits[m_nextHit], "antihurt"), "counter");
        for (Int i = 0; i < count; ++i) land(site, role == kShenbingSite, m_hits[m_nextHit++]);
    }

    void land(Int actor, bool byShenbing, const Json::Value& hit) {
        const Int target = number(hit, "site");
        EXPECT_GT(life.at(target), 0) << "a dead target";
        // Shenbing actions, actions on one's own side and evaded hits must not carry any damage.
        if (byShenbing || sideOf(actor) == sideOf(target) || hit["evade"] == "1") {
            EXPECT_EQ(hit["hurt"], "0");
        }
        // Damage comes before healing, so a target killed by the hit cannot be healed by it.
        change(target, -number(hit, "hurt"), "damage");
        change(actor, number(hit, "xixue"), "life steal");
        change(target, number(hit, "recovehp"), "healing");
        for (const char* flag : {"evade", "crit", "multattack"}) {
            if (hit[flag] == "1") m_shown.insert(flag);
        }
        if (!hit["buffereid"].asString().empty()) m_shown.insert("buffs");
    }

    std::set<std::string>& m_shown;
    std::array<Int, 11> m_maxLife{};
    // Both sides begin with full inner force, whereas their rage comes from the record.
    std::array<Int, 2> m_innerForce{100, 100};
    std::array<Int, 2> m_rage{};
    Json::Value m_hits;
    Json::Value m_recoveries;
    // Runs on across actions and is never set back, as the hits have no link to their action but
    // their order.
    Json::ArrayIndex m_nextHit = 0;
    int m_round = 1;
};

Int winsOf100(Role& role, const Team& left, const Team& right) {
    Int wins = 0;
    for (int i = 0; i < 100; ++i) wins += simulate(role.data(), left, right, role.random()).leftWon;
    return wins;
}

TEST(Fight, RecordsAddUpAndUseAllThatThePlaybackShows) {
    Game game;
    game.signIn("demo");
    game.role([](Role& role) {
        // Every attack skill of roles and partners gets its turn, on both sides.
        std::vector<Skill> skills;
        for (const Row& skill : role.data().rows("skill_info")) {
            const bool ofPeople = skill["obj_type"] == 1 || skill["obj_type"] == 2;
            if (ofPeople && isAttackSkill(skill)) skills.push_back({skill["skill_id"], 20});
        }

        // Shared by all playbacks below, since no single fight needs to show everything.
        std::set<std::string> shown;
        for (std::size_t seed = 0; seed < skills.size(); ++seed) {
            SCOPED_TRACE(seed);
            Random random{seed};
            Team left = teamOf(role);
            // The right side is copied before the extra skills go in, so each side gets only its
            // own. Every fourth fight, from seed 0 on, is against monsters.
            Team right = seed % 4 == 0 ? monsterTeam(role.data(), {{kWitch, 80}, {kDemon, 70}}) : left;
            left.fighters[0]->skills.push_back(skills[seed]);
            right.fighters[1]->skills.push_back(random.pick(skills));

            const FightRecord record = simulate(role.data(), left, right, random);
            const Playback playback{sectionsOf(record, left, right), shown};
            // Playing the texts must end at the same life on each site as the simulation did.
            EXPECT_EQ(playback.life, record.finalLife);
            // Sites 6 to 8 are the right side's fighters; the left wins exactly when all three are
            // down.
            EXPECT_EQ(record.leftWon, playback.life[6] + playback.life[7] + playback.life[8] == 0);
        }
        // The match is exact, so a kind of event that none of the fights showed fails the test
        // just as an unexpected one does.
        EXPECT_THAT(shown, testing::UnorderedElementsAre("fighter", "beast", "shenbing", "one target", "many targets",
                                                         "damage", "healing", "counter", "life steal", "evade", "crit",
                                                         "multattack", "buffs", "round recovery", "death"));
    });
}

TEST(Fight, TheStrongerTeamWinsMore) {
    Game game;
    game.signIn("demo");
    game.role([](Role& role) {
        const Team own = teamOf(role);
        // Only the opponent is scaled, and on a copy, so the role's own team is the same in all
        // three comparisons.
        const auto winsAgainst = [&](Int share) { return winsOf100(role, own, Team{own}.scale(share)); };
        EXPECT_GT(winsAgainst(7500), 90);
        // Equal teams should win from 26 to 79 of 100, which leaves wide room for chance.
        EXPECT_THAT(winsAgainst(kWhole), testing::AllOf(testing::Gt(25), testing::Lt(80)));
        EXPECT_LT(winsAgainst(13000), 10);
    });
}

TEST(Fight, EveryNewRoleBeatsAThug) {
    for (const Int job : {1, 2, 3, 4}) {
        Game{job}.role([](Role& role) {
            EXPECT_EQ(winsOf100(role, teamOf(role), monsterTeam(role.data(), {{kThug, 1}})), 100);
        });
    }
}

TEST(Fight, TheTeamStandsAsTheFormationSays) {
    Game{}.role([](Role& role) {
        // Places count from 0 here: the role moves to the last one and the partner takes the
        // first, which leaves the middle empty.
        role.record(kPartnerRosterTable).set("role_pos", 2);
        setPartnerInWar(role, 1, addPartner(role, 4).key());
        Record& fox = addBeast(role, 1);
        setBeastInWar(role, fox.key());
        const Team astray = teamOf(role);
        EXPECT_EQ(astray.fighters[0].value().kind, 4);
        EXPECT_FALSE(astray.fighters[1]);
        EXPECT_EQ(astray.fighters[2].value().name, role.name());

        // A beast strengthens the fighter whose place it shares, so the role's power must rise
        // above that of the team built before the move.
        fox.set("matrix_pos", 2);
        EXPECT_GT(teamOf(role).fighters[2]->attributes.power(), astray.fighters[2]->attributes.power());
    });
}

TEST(Fight, AWonFightCanBeWatchedAndClaimedOnce) {
    Game game;
    game.signIn("demo");
    const Answer begun = game.ask("BeginFight", {game.roleId(), kSparring, 2});
    EXPECT_EQ(begun.param(1), 1);
    // The third parameter of the fight's answer is the key under which its record is fetched.
    const Answer record = game.ask("GetFightRecord", {begun.param(3)});
    EXPECT_EQ(record.param(3), 1);
    EXPECT_EQ(record.param(4), game.role(totalPower));
    EXPECT_EQ(record.data(2)["siterecord"][0]["name"], escaped("云中客"));
    EXPECT_TRUE(record.data(5)["roundrecord"].isArray());

    game.role([](Role& role) {
        // Claiming uses the victory up, which is why none is left right after.
        claimVictory(role, kSparring, Error::StageUnfinished);
        EXPECT_FALSE(hasVictory(role, kSparring));
    });

    EXPECT_EQ(game.refusal("BeginFight", {game.roleId(), 77, 2}), Error::BadFightData);
    // The record belongs to the account that fought, so the same key finds nothing for another
    // one.
    game.signIn(Game::kAccount);
    EXPECT_EQ(game.refusal("GetFightRecord", {begun.param(3)}), Error::NoFightData);
}

}  // namespace
}  // namespace server
