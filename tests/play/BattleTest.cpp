#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/MainScene/MainTask.h"
#include "client/KelData/Settings/Settings.h"
#include "server/fight/Simulation.h"
#include "tests/player/Battle.h"
#include "tests/player/Hub.h"

using namespace engine;

namespace {

constexpr int kThugTask = 4;
constexpr int kSparring = 415;
constexpr int kBeastSite = 3;

void spar(Player& player) {
    player.open<BattleScene>(kSparring, BattleScene::FightMode::Encounter, BattleScene::Origin::MapButton);
}

BattleArmatureWidget* combatant(int site) {
    return BaseScene::running()->find<BattleArmatureWidget>("BattleSite" + std::to_string(site));
}

/// Opens a battle whose record has those sections.
void replay(Player& player, const std::array<std::string, server::kRecordSections>& sections, bool won) {
    Json::Value reply;
    reply["result"] = "0";
    reply["param3"] = won ? "1" : "0";
    for (int n = 1; const std::string& section : sections) reply["data" + std::to_string(n++)] = section;
    player.wire().changeNext(GetFightRecord, [reply](const std::string& real) mutable {
        reply["method"] = ResponseData{real}.method;
        return CJsonObjectBase::JsonValueToString(reply);
    });
    spar(player);
}

TEST(Battle, ATasksFightIsWonAndTheGuideLeadsBackToTheHub) {
    Player player{
        Role{}.level(3).with([](server::Role& role) { role.record(server::kTaskTable).set("task_id", kThugTask); })};
    for (int tap = 0; tap < 2; ++tap) hub::advanceTask(player);
    g_pConfigData->guide.newbie = 1;
    g_pConfigData->guide.guideStep = GuideStep::CloseTaskBattle - 1;

    battle::finish(player);
    EXPECT_EQ(g_pConfigData->guide.guideStep, GuideStep::CloseTaskBattle + 1);
    EXPECT_EQ(MainTask{}.status(), MainTask::Status::Ready);
}

TEST(Battle, ABeastTakesItsTurnAndAVipSkipsTheRest) {
    Player player{Player::Demo{}};
    server::Random dice{1};
    replay(player, player.onServer([&](server::Role& role) {
        const server::Team team = server::teamOf(role);
        return sectionsOf(simulate(role.data(), team, team, dice), team, team);
    }),
           true);
    player.waitFor("EndButton");
    player.wait(0.5);
    player.shot("opening");
    player.waitUntil([] { return combatant(kBeastSite)->armature().movement() == BattleMovement::SkillAttacking; });
    player.wait(0.4);
    player.shot("beast");
    player.wait(1.55);
    player.shot();

    player.tap("EndButton");
    player.waitFor("onClose", 1.5);
    player.wait(0.2);
    player.shot("victory");
    player.tap("onClose");
}

TEST(Battle, EveryFighterEndsWithTheLifeThatTheServerLeftIt) {
    Player player{Player::Demo{}};
    for (const int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        server::Random dice{static_cast<std::uint64_t>(seed)};
        server::FightRecord record;
        const auto sections = player.onServer([&](server::Role& role) {
            const server::Team team = server::teamOf(role);
            record = simulate(role.data(), team, team, dice);
            return sectionsOf(record, team, team);
        });
        replay(player, sections, record.leftWon);
        battle::watch(player);
        for (const int site : {0, 1, 2, 5, 6, 7})
            EXPECT_EQ(combatant(site)->m_battleNode.nHp, record.finalLife[site + 1]);
        player.tap("onClose");
    }
}

TEST(Battle, DamagedRecordsReachTheirEnding) {
    constexpr char kSites[] = R"({"siterecord": [{"site": "1", "id": "1", "type": "1", "hp_begin": "9", "hp_max": "0"},
        {"site": "4", "id": "99999"}, {"site": "6", "id": "1", "type": "5"}, {"site": "11", "id": "1", "type": "1"}]})";
    constexpr char kHits[] = R"({"befirerecord": [{"site": "6", "hurt": "5", "antihurt": "5"}, {"site": "4"}, {}]})";
    constexpr const char* kActions[] = {
        "no JSON",
        R"({"skillrelease": [{}, {"site": "2", "befiresite": "6", "befirecount": "1"}]})",
        R"({"skillrelease": [{"site": "1", "befiresite": "6"}, {"site": "4", "befirecount": "-3"}]})",
        R"({"skillrelease": [{"site": "4", "befiresite": "6", "befirecount": "2147483647"},
            {"site": "1", "befiresite": "4", "befirecount": "1"}, {"site": "1", "befiresite": "1", "befirecount": "1"}]})",
    };

    Player player{Role{}};
    for (const char* actions : kActions) {
        SCOPED_TRACE(actions);
        replay(player, {"", kSites, actions, kHits, "[]"}, false);
        battle::finish(player);
    }
}

TEST(Battle, ARefusedFightCanBeLeft) {
    Player player{Role{}};
    player.wire().refuseNext(BeginFight, EXCEP_WRONG_MAIN_TASK_STATE);
    spar(player);
    player.tap("onClose");
    EXPECT_EQ(player.screen(), "zjm01.json");
}

}  // namespace
