/*
 * Plays whole battles on the client's screen and checks what they leave behind: life, labels, the
 * guide and the state of a task. The fight comes from the server through a task or a spar, from a
 * server reply altered on the wire, or from a record that replay hands to the battle as text
 * sections. It then runs on by itself while the test waits for movements and widgets, so the waits
 * have to follow the order of the fight. Combatants are counted from 0, with the left side at 0 to
 * 4 and the right at 5 to 9, but a record counts its sites from 1: its site 6 is combatant(5).
 */
#include <algorithm>
#include <set>

#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/MainScene/MainTask.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Log.h"
#include "server/core/Text.h"
#include "server/fight/Simulation.h"
#include "tests/player/Battle.h"
#include "tests/player/Hub.h"

using namespace engine;
using battle::combatant;
using battle::replay;
using battle::spar;
using server::FightRecord;

namespace {

using Sections = std::array<std::string, server::kRecordSections>;

constexpr int kThugTask = 4;
constexpr int kLastBattleTask = 34;
// As combatants are counted, from 0. The gaps, 3 and 4 on the left and 8 and 9 on the right, are
// the places of the supports, whose life is not compared.
constexpr int kFighterSites[] = {0, 1, 2, 5, 6, 7};
constexpr server::Int kThug = 101;
/// The monsters are numbered on from this.
constexpr server::Int kMonsterBefore = 100;
// With kMonsterBefore this gives the kinds 101 to 116, so kThug is the first of them and kWitch
// lies among them.
constexpr server::Int kMonsterCount = 16;
constexpr server::Int kWitch = 108;

constexpr int kPlainBlow = 1;
constexpr int kHealingInPlace = 1003;
constexpr int kVolleyInPlace = 1002;
constexpr int kBeastFire = 2001;

/// Three fighters with that much life each.
server::Team teamWithLife(server::Int life, const std::string& name = "甲") {
    // The three are copies of one fighter, so a difference in life at the end can only come from
    // the record.
    server::Fighter fighter{.kind = kThug, .name = name};
    fighter.attributes[server::Attribute::Hp] = life;
    return {.fighters = {fighter, fighter, fighter}};
}

// Reads the life as it stands at this moment of the fight, so a final amount needs battle::watch
// first.
int lifeAt(int site) {
    return combatant(site)->m_battleNode.nHp;
}

// Returns at once if the movement is already under way. The combatant is looked up anew on each
// check, and the wait fixes only the start of a movement, which is why callers add a short delay
// before a picture.
void waitForMovement(Player& player, int site, const char* movement) {
    player.waitUntil([=] { return combatant(site)->getArmaturePtr()->movement() == movement; });
}

TEST(Battle, ATasksFightIsWonAndLeadsBackToTheHub) {
    Player player{Role{}.level(3).task(kThugTask)};
    // The first tap accepts the task and the second starts its fight.
    for (int tap = 0; tap < 2; ++tap) hub::advanceTask(player);
    EXPECT_EQ(player.text("RightNameLabel"), "Lv3 泼皮");
    waitForMovement(player, 5, BattleMovement::UnderAttacking);
    player.wait(0.1);
    player.shot("blow");

    battle::watch(player);
    // The loser has to stay in its last movement after the ending, rather than go back to
    // standing.
    EXPECT_EQ(combatant(5)->getArmaturePtr()->movement(), BattleMovement::Death);
    player.shot("victory");
    player.tap("onClose");
    EXPECT_EQ(MainTask{}.status(), MainTask::Status::Ready);
}

TEST(Battle, ALostFightLeavesItsTaskOpen) {
    Player player{Role{}.level(34).task(kLastBattleTask)};
    hub::advanceTask(player);
    // The level falls on the server alone, and only after the task has been accepted at level 34.
    // The server then works out a fight that a fighter of level 1 loses, while the client still
    // holds the old level, a difference that has to be allowed.
    player.onServer([](server::Role& role) { role.info().set("level", 1); });
    player.mayDiffer("role_u");
    hub::advanceTask(player);

    battle::watch(player);
    player.shot("defeat");
    player.tap("onClose");
    EXPECT_EQ(MainTask{}.status(), MainTask::Status::Accepted);
}

TEST(Battle, ShenbingSkillsAndBeastsTakeTheirTurns) {
    Player player{Player::Demo{}};
    battle::openFullFight(player);
    player.waitUntil([&] { return player.isShown("Left_nuqi_Panel"); });
    player.wait(0.8);
    player.shot("opening");

    waitForMovement(player, BattleSite::kShenbing, BattleMovement::SkillAttacking);
    player.wait(0.3);
    player.shot("shenbing");

    // Tells whether a fighter is being struck in the current frame, for the count below.
    const auto isStruck = [](int site) {
        return combatant(site)->getArmaturePtr()->movement() == BattleMovement::UnderAttacking;
    };
    // Asks for two or more struck at the same moment, so a blow at a single fighter does not end
    // the wait.
    player.waitUntil([&] { return std::ranges::count_if(kFighterSites, isStruck) > 1; });
    player.wait(0.15);
    player.shot();

    waitForMovement(player, BattleSite::kBeast, BattleMovement::SkillAttacking);
    player.wait(0.4);
    player.shot("beast");
    battle::finish(player);
}

// The skip button leaves the window as the field grows, so the skip comes as the beast sets off.
TEST(Battle, ASkipJustBeforeACloseUpLeavesTheCloseButtonAndTheBeastInPlace) {
    Player player{Player::Demo{}, {1600, 720}};
    battle::openFullFight(player);
    // The label reads like "3 / 3", the round before the total, so its first character is enough
    // to recognise the second round.
    player.waitUntil([&] { return player.text("RoundCountLabel").starts_with("2"); });
    player.shot();
    // Catches the beast while it still charges. Waiting for its attack instead would be too late,
    // as the close-up would have begun.
    waitForMovement(player, BattleSite::kBeast, BattleMovement::MoveForward);

    player.tap("EndButton");
    player.waitFor("onClose", 1.5);
    EXPECT_EQ(player.placeOf(player.widget("onClose")), Vec2(640, 360));

    // With no close-up, the beast performs where it charged to.
    waitForMovement(player, BattleSite::kBeast, BattleMovement::SkillAttacking);
    // The beast's picture is placed within its own widget, but ptTarget within the widget's
    // parent. Each is therefore converted to the window from its own space before the two are
    // compared.
    const BattleArmatureWidget& beast = *combatant(BattleSite::kBeast);
    EXPECT_EQ(beast.toWindow(beast.getArmaturePtr()->position()),
              beast.parent()->toWindow(beast.m_battleNode.ptTarget));
    player.tap("onClose");
}

TEST(Battle, ABeastThatSetsOffAfterASkipLeavesTheFieldAsItIs) {
    // Long enough for the skip button to come up before the beasts' turns.
    constexpr int kMisses = 10;
    // A combatant's index, so the record below writes it as site 2.
    constexpr int kLastToMiss = 1;
    constexpr int kBeasts[] = {BattleSite::kBeast, BattleSite::kBeast + BattleSite::kPerSide};
    const struct {
        const char* what;
        /// Whether the player skips as the fighter before the beasts goes back, rather than as soon as it can.
        bool isJustBeforeTheBeast;
    } cases[] = {
        {"long after the skip", false},
        // The close button comes a second after the skip.
        {"before the close button has come", true},
    };
    const FightRecord::Action miss{.round = 1, .site = 1, .skill = kPlainBlow, .hits = {{.site = 6, .evaded = true}}};
    // Site 1 misses ten times, then site 2 once, then the beasts at sites 4 and 9 take their
    // turns, which are combatants 3 and 8.
    std::vector<FightRecord::Action> actions(kMisses, miss);
    actions.push_back(
        {.round = 1, .site = kLastToMiss + 1, .skill = kPlainBlow, .hits = {{.site = 6, .evaded = true}}});
    actions.push_back({.round = 1, .site = 4, .skill = kBeastFire, .hits = {{.site = 7, .damage = 10}}});
    actions.push_back({.round = 1, .site = 9, .skill = kBeastFire, .hits = {{.site = 1, .damage = 10}}});
    server::Team team = teamWithLife(1000);
    // The same team is replayed on both sides, so this one line provides both beasts.
    team.beast = server::Support{.kind = 1, .skill = {}};

    Player player{Player::Demo{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replay(player, sectionsOf({.actions = actions}, team, team), BattleScene::Origin::Other);
        player.waitFor("EndButton", 10);
        // Site 2 acts only once, so its way back marks the end of the last turn before the beasts.
        // Site 1 would not do, since it goes back after each of its ten misses.
        if (c.isJustBeforeTheBeast) waitForMovement(player, kLastToMiss, BattleMovement::MoveBackward);
        // Both cases rest on this: a beast already busy here would have set off before the skip
        // and might rightly have moved the field.
        for (const int site : kBeasts) ASSERT_FALSE(combatant(site)->m_battleNode.bBusy) << "set off before the skip";
        player.tap("EndButton");

        const Node& field = BaseScene::running()->getUILayer();
        std::set<int> setOff;
        bool hasMoved = false;
        bool hasSetOffBeforeTheCloseButton = false;
        // The condition also gathers what it sees on each check, because a field that grew and
        // shrank again would look untouched at the end. It ends once both beasts have been busy
        // and neither is any longer.
        player.waitUntil([&] {
            hasMoved |= field.scale() != Vec2(1, 1) || field.position() != Vec2(0, 0);
            for (const int site : kBeasts) {
                if (!combatant(site)->m_battleNode.bBusy) continue;
                setOff.insert(site);
                hasSetOffBeforeTheCloseButton |= !player.isShown("onClose");
            }
            return setOff.size() == std::size(kBeasts) &&
                   std::ranges::none_of(kBeasts, [](int site) { return combatant(site)->m_battleNode.bBusy; });
        });
        EXPECT_FALSE(hasMoved);
        // Guards the cases themselves: if the timing drifted, both might test the same situation
        // without this.
        EXPECT_EQ(hasSetOffBeforeTheCloseButton, c.isJustBeforeTheBeast);
        player.tap("onClose");
    }
}

TEST(Battle, WithoutVipTheSkipComesLateAndMovesTheGuideOn) {
    Player player{Role{}.level(3).task(kThugTask)};
    hub::advanceTask(player);
    const FightRecord::Action miss{.round = 1, .site = 1, .skill = kPlainBlow, .hits = {{.site = 6, .evaded = true}}};
    // Only the actions and their hits are replaced. The fighters stay those of the server's reply,
    // so the life of 9 given to the two teams here never reaches the client.
    player.wire().changeNext(GetFightRecord, [&](const std::string& real) {
        Json::Value reply = server::parseJson(real);
        const Sections sections = sectionsOf({.actions = std::vector(30, miss)}, teamWithLife(9), teamWithLife(9));
        reply["data3"] = sections[2];
        reply["data4"] = sections[3];
        return server::jsonText(reply);
    });
    hub::advanceTask(player);
    g_pConfigData->guide.newbie = 1;
    // One step short, so that the skip alone has to bring the guide to CloseTaskBattle.
    g_pConfigData->guide.guideStep = GuideStep::CloseTaskBattle - 1;

    // The button is due fifteen seconds after the record: at 14 it must still be missing, and the
    // wait of 2 more ends at 16, just past it.
    player.wait(14);
    EXPECT_FALSE(player.canTap("EndButton"));
    player.waitFor("EndButton", 2);
    player.tap("EndButton");
    EXPECT_EQ(g_pConfigData->guide.guideStep, GuideStep::CloseTaskBattle);
    player.waitFor("onClose", 1.5);
    player.tap("onClose");
}

TEST(Battle, EveryFighterEndsWithTheLifeThatTheServerLeftIt) {
    Player player{Player::Demo{}};
    for (int seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        // The seed decides both the foes and the dice, so the number in the trace is enough to
        // find a failing fight again.
        server::Random dice{static_cast<std::uint64_t>(seed)};
        FightRecord record;
        replay(player, player.onServer([&](server::Role& role) {
            const server::Team own = server::teamOf(role);
            // Every fourth seed sets the team against itself. The others count up from 101 and
            // down from 116 at once: seed 1 brings 101 and 116, seed 5 brings 105 and 112. The
            // kinds that the skipped seeds leave out in one direction come in the other, as 104
            // does with seed 13, so all sixteen appear.
            const server::Team foes =
                seed % 4 == 0
                    ? own
                    : server::monsterTeam(
                          role.data(),
                          {{kMonsterBefore + seed, 60}, {kMonsterBefore + kMonsterCount + 1 - seed, 60}, {kWitch, 60}});
            // Kept outside the lambda, since the client's result is compared below with the final
            // life in this same record.
            record = simulate(role.data(), own, foes, dice);
            return sectionsOf(record, own, foes);
        }));
        battle::watch(player);
        // finalLife is indexed by the record's sites, which start at 1, hence the added one.
        for (const int site : kFighterSites) EXPECT_EQ(lifeAt(site), record.finalLife[site + 1]);
        player.tap("onClose");
    }
}

TEST(Battle, EachAmountOfTheRecordCountsOnceAndStaysInRange) {
    const FightRecord record{
        .actions = {{.round = 1,
                     .site = 1,
                     .skill = kVolleyInPlace,
                     .innerForceSpent = 130,
                     .rageGained = 20,
                     .hits = {{.site = 6, .damage = 7, .doubled = true, .counter = 5, .rageLost = 1},
                              {.site = 7, .damage = 2000, .counter = 500, .innerForceLost = 40},
                              {.site = 1, .damage = 100}}},
                    {.round = 2, .site = 2, .skill = kHealingInPlace, .hits = {{.site = 3, .healing = 50}}},
                    {.round = 3, .site = 6, .skill = kPlainBlow, .hits = {{.site = 2, .damage = 30, .drained = 4}}}},
        .recoveries = {{.round = 2, .left = true, .innerForce = 10, .healing = {1, 0, 0}},
                       {.round = 2, .left = false, .innerForce = 1},
                       {.round = 3, .left = true, .innerForce = 20, .healing = {10, 0, 0}},
                       {.round = 3, .left = false, .innerForce = 2}}};

    server::Team team = teamWithLife(1000);
    team.beast = server::Support{.kind = 1, .skill = {}};
    Player player{Role{}};
    replay(player, sectionsOf(record, team, team));
    battle::watch(player);

    // Site 1 loses the counter of 5 and its own hit of 100, then recovers 1 and 10. The counter of
    // 500 must not count, as it belongs to a fighter whom the blow has killed. Site 3 is at full
    // life, so its healing of 50 adds nothing.
    EXPECT_THAT((std::array{lifeAt(0), lifeAt(1), lifeAt(2)}), testing::ElementsAre(1000 - 5 - 100 + 11, 970, 1000));
    // The doubled hit already holds its full amount, so it takes 7 and not 14, and site 6 gets
    // back the 4 it drained. A hit of 2000 stops at 0.
    EXPECT_THAT((std::array{lifeAt(5), lifeAt(6), lifeAt(7)}), testing::ElementsAre(1000 - 7 + 4, 0, 1000));
    // From 100, spending 130 stops at 0 and the recoveries of 10 and 20 make 30; without the floor
    // the result would be 0. On the right, 100 - 40 + 1 + 2 makes 63.
    EXPECT_EQ(player.text("Left_zhenqi_CountLabel"), "30/100");
    EXPECT_EQ(player.text("Right_zhenqi_CountLabel"), "63/100");
    EXPECT_EQ(player.widget("Left_nuqi_Panel").image("NuqiNumber").picture(), "zdjm_m.png");
    EXPECT_EQ(player.widget("Right_nuqi_Panel").image("NuqiNumber").picture(), "zdjm_01.png");
    EXPECT_EQ(player.text("RoundCountLabel"), "3 / 3");
}

TEST(Battle, AFighterShowsAnyNameAndAnyLife) {
    // Leaves 1'500'000'000 of 2'000'000'000, which is 75 percent. Both fit into 32 bits, but
    // multiplying by 100 before the division would not. The name holds markup characters, which
    // must appear as they are.
    const FightRecord record{.actions = {{.round = 1, .site = 1, .hits = {{.site = 6, .damage = 500'000'000}}}}};
    Player player{Role{}};
    replay(player, sectionsOf(record, teamWithLife(1), teamWithLife(2'000'000'000, "<b>甲&乙")));
    battle::watch(player);

    EXPECT_TRUE(player.sees("<b>甲&乙"));
    EXPECT_EQ(combatant(5)->loadingBar("HpBar").percent(), 75);
}

TEST(Battle, DamagedRecordsReachTheirEnding) {
    // Among the entries are a largest life of 0, which a percentage would divide by, unknown and
    // negative ids, an entry without an id, and a site 11 where there are ten.
    constexpr char kSites[] = R"({"siterecord": [{"site": "1", "id": "1", "type": "1", "hp_begin": "9", "hp_max": "0"},
        {"site": "4", "id": "99999"}, {"site": "5", "id": "-1"}, {"site": "6", "id": "1", "type": "5"},
        {"site": "7", "id": "99999", "type": "2"}, {"site": "8", "type": "4"}, {"site": "11", "id": "1", "type": "1"}]})";
    // The list of numbers has a letter, an empty item and a negative one, and one hit is wholly
    // empty.
    constexpr char kHits[] =
        R"({"befirerecord": [{"site": "6", "hurt": "5", "antihurt": "5", "buffereid": "1,x,,-4,99"},
        {"site": "4"}, {}, {"site": "7", "evade": "1"}]})";
    // The counts include -3 and 2147483647, the largest int, though there are four hits: a loop or
    // a sum that relied on them would leave the list or overflow.
    constexpr const char* kActions[] = {
        "no JSON",
        R"({"skillrelease": [{}, {"site": "2", "befiresite": "6", "befirecount": "1"}]})",
        R"({"skillrelease": [{"site": "1", "befiresite": "6"}, {"site": "4", "befirecount": "-3"}, {"site": "5"}]})",
        R"({"skillrelease": [{"site": "4", "befiresite": "6", "befirecount": "2147483647"},
            {"site": "1", "befiresite": "4", "befirecount": "1"}, {"site": "1", "befiresite": "1", "befirecount": "1"}]})",
        R"({"skillrelease": [{"site": "6", "skillid": "305", "befiresite": "8", "befirecount": "4"},
            {"site": "7", "skillid": "99999", "befiresite": "6", "befirecount": "1", "round": "-1"}]})",
    };

    Player player{Role{}};
    for (const char* actions : kActions) {
        SCOPED_TRACE(actions);
        replay(player, {"", kSites, actions, kHits, "[]"});
        battle::finish(player);
    }
}

TEST(Battle, RecordsOfRandomActionsReachTheirEnding) {
    const std::vector<server::Int> skills{0, kPlainBlow, kHealingInPlace, kVolleyInPlace, 101, 305, 2005, 3001};
    server::Team team = teamWithLife(100);
    // With both supports, each side fills all five of its places.
    team.beast = team.shenbing = server::Support{.kind = 1, .skill = {}};
    server::Random dice{1};
    // The range starts at 0, which names nobody in a record.
    const auto anySite = [&] { return dice.between(0, BattleSite::kCount + 1); };

    Player player{Role{}};
    // Stops after the first fight that fails. The dice start from a fixed seed, so the same fights
    // come in each run.
    for (int fight = 0; fight < 10 && !HasFailure(); ++fight) {
        FightRecord record{.actions = std::vector<FightRecord::Action>(60)};
        for (FightRecord::Action& action : record.actions) {
            // Rounds are drawn independently, so they may run backwards from one action to the
            // next.
            action = {.round = dice.between(0, 3), .site = anySite(), .skill = dice.pick(skills)};
            action.hits.resize(dice.between(1, 4));
            for (FightRecord::Hit& hit : action.hits) {
                // Amounts may be negative, and with a life of 100 fighters can fall while later
                // actions still name them.
                hit = {.site = anySite(),
                       .damage = dice.between(-9, 50),
                       .healing = dice.between(-90, 60),
                       .evaded = dice.between(0, 3) == 0,
                       .counter = dice.between(-90, 60)};
            }
        }
        replay(player, sectionsOf(record, team, team));
        battle::finish(player);
    }
}

TEST(Battle, AFightReachesItsEndingWithoutItsSettings) {
    Player player{Player::Demo{}};
    // The tables are emptied before the fight opens, so the battle has to manage without its
    // entries from the first step.
    g_pConfigData->battle.roles.clear();
    g_pConfigData->battle.readyAnimations.clear();
    g_pConfigData->songs.attacks.clear();
    battle::openFullFight(player);
    battle::finish(player);
}

TEST(Battle, ARefusedFightCanBeLeft) {
    Player player{Role{}};
    // Opening a fight takes two requests. The first pass refuses the start; in the second the
    // start succeeds and the record is refused, so the battle has to be left from either state.
    for (const auto method : {BeginFight, GetFightRecord}) {
        player.wire().refuseNext(method, EXCEP_WRONG_MAIN_TASK_STATE);
        spar(player);
        player.tap("onClose");
        EXPECT_EQ(player.screen(), "zjm01.json");
    }
}

TEST(Battle, AnUnreadableReplyOffersTheCloseButtonAndWinsNothing) {
    Player player{Role{}.level(3).task(kThugTask)};
    hub::advanceTask(player);
    // The first body is no JSON at all; the second is valid JSON that lacks every field.
    for (const char* body : {"<html>", "{}"}) {
        SCOPED_TRACE(body);
        player.wire().answerNext(BeginFight, body);
        hub::advanceTask(player);
        player.tap("onClose");
        EXPECT_EQ(player.screen(), "zjm01.json");
        EXPECT_EQ(MainTask{}.status(), MainTask::Status::Accepted);
    }
}

}  // namespace
