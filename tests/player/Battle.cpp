/*
 * Opens battles for the tests and sees them through to the end. A fight can be fought on the
 * server first and replayed, met as a sparring encounter, or shown from a record of the test's
 * own; watch() and finish() then take over from the running scene.
 */
#include "tests/player/Battle.h"

#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "engine/core/Log.h"
#include "server/core/Text.h"
#include "server/fight/Fight.h"

namespace battle {
namespace {

constexpr double kLongestFightSeconds = 900;
constexpr double kButtonFadeSeconds = 0.2;

constexpr int kSparring = 415;
constexpr int kWarlord = 111;
constexpr int kWitch = 108;
constexpr int kAssassin = 106;
constexpr server::Support kQilin{6, {2006}};
constexpr server::Support kBell{2, {3002}};

}  // namespace

// The foes get the player's own level. The server settles the fight first, and the scene replays
// it by the key of its outcome.
void openFullFight(Player& player) {
    const int level = player.level();
    const server::Outcome outcome = player.onServer([level](server::Role& role) {
        server::Team foes = server::monsterTeam(role.data(), {{kWarlord, level}, {kAssassin, level}, {kWitch, level}});
        foes.beast = kQilin;
        foes.shenbing = kBell;
        return fight(role, foes);
    });
    const auto screen = engine::make<BattleScene>(static_cast<int>(outcome.key), BattleScene::FightMode::Replay,
                                                  BattleScene::Origin::Other);
    screen->setEnemy(std::to_string(level), server::escaped("玄鸦教"));
    screen->runThisScene();
    player.settle();
}

void spar(Player& player, BattleScene::Origin origin) {
    player.open<BattleScene>(kSparring, BattleScene::FightMode::Encounter, origin);
}

void replay(Player& player, const std::array<std::string, server::kRecordSections>& sections,
            BattleScene::Origin origin) {
    // Must be set before the battle opens, as it alters the next record fetched. The sections are
    // copied into the callback, which runs later, and go in as "data1", "data2" and so on.
    player.wire().changeNext(GetFightRecord, [sections](const std::string& real) {
        Json::Value reply = server::parseJson(real);
        for (int n = 1; const std::string& section : sections) reply[engine::format("data%d", n++)] = section;
        return server::jsonText(reply);
    });
    spar(player, origin);
}

BattleArmatureWidget* combatant(int site) {
    return BaseScene::running()->find<BattleArmatureWidget>("BattleSite" + std::to_string(site));
}

// Stops with the close button faded in but untapped, so the ending can still be looked at.
void watch(Player& player) {
    if (player.screen() != "BattleScene.json") throw std::runtime_error{"No battle is on"};
    player.waitFor("onClose", kLongestFightSeconds);
    player.wait(kButtonFadeSeconds);
}

void finish(Player& player) {
    watch(player);
    player.tap("onClose");
}

}  // namespace battle
