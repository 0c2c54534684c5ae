// The festivals, which never close, and the two bosses that a role can beat once a day.

#include <algorithm>

#include <json/value.h>

#include "server/features/Handlers.h"
#include "server/fight/Fight.h"

namespace server {
namespace {

/// The hub's buttons, in the order that the client relies on.
constexpr struct {
    const char* name;
    const char* picture;
    int x;
} kFestivalButtons[] = {
    {"festival", "zjm_festival", 886},
    {"EndlessChallenges", "zjm_endless", 798},
    {"ConsumptionReturns", "zjm_returns", 710},
};
constexpr int kFestivalButtonsY = 655;

// One record for each boss and day. A "reward_id" of 0 means that the reward has not been taken.
constexpr Table kBossProgress{.name = "festival_progress", .columns = "boss_id wins reward_id", .daily = true};
constexpr Int kBossOpeningLevel = 25;
constexpr Int kWinsNeeded = 1;

// The boss grows with the role: with a lead of 5 it stands at 45 for a role of level 40, and it
// stops at kMaxLevel.
Int bossLevel(Role& role, const Row& boss) {
    return std::min(role.level() + boss["level_lead"], kMaxLevel);
}

// The common entry check for fighting a boss and for taking its reward. The list of bosses does
// not go through it, so a role below the level can still look at them.
const Row& bossOf(Role& role, const Request& request) {
    require(role.level() >= kBossOpeningLevel, Error::LackLevel);
    return role.data().row("festival_boss", request.param(1), Error::NoChallengePosition);
}

Json::Value bossJson(Role& role, const Row& boss) {
    const Record& progress = role.record(kBossProgress, boss["id"]);
    // The first monster of the list lends the boss its picture, so the list must not be empty;
    // at() throws if it is.
    const std::string& model = role.data().row("monster_info", boss.list("monsters").at(0)).text("model");
    Json::Value json;
    json["id"] = boss["id"];
    // The ids count from 1 and the places from 0, so boss 1 stands at place 0.
    json["pos"] = boss["id"] - 1;
    json["name"] = boss.text("name");
    json["lv"] = bossLevel(role, boss);
    json["model"] = model;
    json["img"] = "full_" + model + ".png";
    json["curCount"] = progress["wins"];
    json["count"] = kWinsNeeded;
    json["rewardId"] = progress["reward_id"];
    json["rec"] = progress["reward_id"] != 0 ? 1 : 0;
    for (const Int item : boss.list("items")) json["items"].append(item);
    return json;
}

// Escapes the whole text at once, which is why the names put into the JSON here are not escaped
// one by one.
Reply escapedReply(const Json::Value& json) {
    return Reply{}.str(1, escaped(jsonText(json)));
}

}  // namespace

Reply getFestivalStatus(Role&, const Request&) {
    Json::Value status;
    // The ids follow the order of the list from 1, so moving a button would change its id.
    for (int id = 1; const auto& button : kFestivalButtons) {
        Json::Value& festival = status["festivals"].append(Json::objectValue);
        festival["status"] = 1;
        festival["id"] = id++;
        festival["name"] = button.name;
        festival["count"] = 0;
        festival["img"] = std::string{button.picture} + ".png";
        festival["img_p"] = std::string{button.picture} + "_p.png";
        festival["x"] = button.x;
        festival["y"] = kFestivalButtonsY;
    }
    return escapedReply(status);
}

Reply getFestivalBosses(Role& role, const Request& request) {
    const Row& festival = role.data().row("festival", request.param(1));
    Json::Value json;
    for (const char* key : {"title", "date", "info"}) json[key] = festival.text(key);
    // The same bosses are listed whichever festival is asked for; only the texts differ.
    for (const Row& boss : role.data().rows("festival_boss")) json["bosses"].append(bossJson(role, boss));
    return escapedReply(json);
}

Reply challengeBoss(Role& role, const Request& request) {
    const Row& boss = bossOf(role, request);
    Record& progress = role.record(kBossProgress, boss["id"]);
    // Wins are counted, not attempts, so a role that loses may try again the same day.
    require(progress["wins"] < kWinsNeeded, Error::AlreadyChallenged);

    std::vector<Monster> monsters;
    // The monsters of a boss all fight at the one level that bossJson shows.
    for (const Int kind : boss.list("monsters")) monsters.push_back({kind, bossLevel(role, boss)});
    const Outcome outcome = fight(role, monsterTeam(role.data(), monsters));
    if (outcome.won) progress.add("wins", 1);

    // Built after the win is counted, so the reply already carries the new state.
    Json::Value json = bossJson(role, boss);
    json["result"] = outcome.won ? 1 : 0;
    json["battleId"] = outcome.key;
    return escapedReply(json);
}

Reply takeBossReward(Role& role, const Request& request) {
    const Row& boss = bossOf(role, request);
    Record& progress = role.record(kBossProgress, boss["id"]);
    require(progress["wins"] >= kWinsNeeded, Error::ConditionNotMet);
    require(progress["reward_id"] == 0, Error::AlreadyRewarded);

    // The item is drawn when the reward is taken, not when the boss falls. Storing its id both
    // marks the reward as taken and lets bossJson show what it was.
    progress.set("reward_id", role.random().pick(boss.list("items")));
    giveItem(role, progress["reward_id"]);
    return escapedReply(bossJson(role, boss));
}

}  // namespace server
