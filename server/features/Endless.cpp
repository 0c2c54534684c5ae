// The endless challenge: stages of five monsters, each stage a little stronger than the one before. Every day starts
// over at the role's own level, with new scores and new rewards for them.

#include <algorithm>

#include <json/value.h>

#include "server/core/Calendar.h"
#include "server/features/Handlers.h"
#include "server/fight/Fight.h"

namespace server {
namespace {

// Not a daily table: the "day" column tells isFinished that a stage belongs to an earlier day.
constexpr Table kStage{.name = "endless_stage", .columns = "role_id day cooling_until"};
constexpr Table kMonsters{.name = "endless_monster",
                          .columns = "position kind level item_id item_num killed collected poisonings"};
constexpr Table kScore{.name = "endless_score",
                       .columns = "role_id challenges kills top_power top_power_lead top_level top_level_lead stages",
                       .daily = true};
constexpr Table kTakenRewards{.name = "endless_reward_taken", .columns = "id", .daily = true};

// Ties a column of kScore to the key for the role's own value and the key for the day's best.
// roleJson and bestJson both walk this list, so a new entry needs its column in kScore too.
constexpr struct {
    const char* column;
    const char* ownKey;
    const char* bestKey;
} kMeasures[] = {
    {"challenges", "challengeCount", "bestChallengeCount"},
    {"kills", "killedCount", "bestKilledCount"},
    {"top_power", "killedTopCombatCapacity", "bestKilledTopCombatCapacity"},
    {"top_power_lead", "killedTopCombatCapacityDifference", "bestKilledTopCombatCapacityDifference"},
    {"top_level", "killedTopLv", "bestKilledTopLv"},
    {"top_level_lead", "killedTopLvDifference", "bestKilledTopLvDifference"},
};

constexpr Int kOpeningLevel = 27;
constexpr Int kLevelsPerStage = 2;
constexpr Int kKillsPerReward = 10;
constexpr Int kCoolDownAfterDefeat = 30;

constexpr Int kSilverPoisonings = 3;
constexpr Int kSilverPerPoisoning = 2000;
constexpr Int kGoldPerPoisoning = 5;

struct Price {
    Money kind;
    Int amount;
};

// The price of the next poisoning, counted for each monster by itself: 2000, 4000 and 6000 silver
// for the first three, then 5 gold for each further one.
Price poisonPrice(const Row& monster) {
    const Int done = monster["poisonings"];
    if (done < kSilverPoisonings) return {Money::Silver, (done + 1) * kSilverPerPoisoning};
    return {Money::Gold, kGoldPerPoisoning};
}

// Built from the record at each call, so a poisoned monster shows and fights with its lowered
// level.
Team teamFor(Role& role, const Row& monster) {
    return monsterTeam(role.data(), {{monster["kind"], monster["level"]}});
}

Int coolDown(Role& role) {
    return std::max<Int>(role.record(kStage)["cooling_until"] - role.now(), 0);
}

bool namesAMonsterNoLongerKnown(Role& role, const std::vector<Record*>& monsters) {
    return std::ranges::any_of(
        monsters, [&](const Record* monster) { return !role.data().find("monster_info", (*monster)["kind"]); });
}

/// A stage ends at midnight, or when its last monster is down and no drop is left lying. One kept from before the
/// game's monsters were renumbered ends too, since it could not be shown.
bool isFinished(Role& role) {
    const std::vector<Record*> monsters = role.records(kMonsters);
    // The test for no monsters has to come first, because back() below needs at least one.
    if (monsters.empty() || role.record(kStage)["day"] != dayOf(role.now())) return true;
    if (namesAMonsterNoLongerKnown(role, monsters)) return true;
    // Monsters may be passed by, so the last kill alone tells that the end is reached. One that
    // was passed by has 0 for both "killed" and "collected" and does not hold the stage open.
    return (*monsters.back())["killed"] != 0 && std::ranges::all_of(monsters, [](const Record* monster) {
               return (*monster)["killed"] == (*monster)["collected"];
           });
}

void beginStage(Role& role) {
    role.record(kStage).set("day", dayOf(role.now()));
    // The count is raised first and then lessened by 1, so the day's first stage starts at the
    // role's own level. At level 40 the third stage is built on 40 + 2 * 2 = 44, to which each
    // place adds its lead.
    const Int level = role.level() + kLevelsPerStage * (role.record(kScore).add("stages", 1) - 1);
    for (const Row& place : role.data().rows("endless_position")) {
        // The records are kept by position, so a new stage writes over the old one, and any drop
        // not collected is lost.
        role.record(kMonsters, place["position"])
            .set("kind", role.random().pick(place.list("monsters")))
            .set("level", std::clamp<Int>(level + place["level_lead"], 1, kMaxLevel))
            .set("item_id", role.random().pick(place.list("items")))
            .set("item_num", place["item_num"])
            .set("killed", 0)
            .set("collected", 0)
            .set("poisonings", 0);
    }
}

Record& monsterOf(Role& role, const Request& request) {
    return role.record(kMonsters, request.param(1), Error::NoChallengePosition);
}

/// The role never turns back.
Record& monsterAhead(Role& role, const Request& request) {
    Record& monster = monsterOf(role, request);
    for (const Record* other : role.records(kMonsters)) {
        require(other->key() < monster.key() || (*other)["killed"] == 0, Error::AlreadyChallenged);
    }
    return monster;
}

// The bests of the day can only rise. A lead is the monster's value less the role's own: a monster
// of level 45 beaten at level 40 makes a lead of 5.
void scoreKill(Role& role, Int level, Int power) {
    Record& score = role.record(kScore);
    const auto raise = [&](const char* column, Int value) { score.set(column, std::max(score[column], value)); };
    score.add("kills", 1);
    raise("top_power", power);
    raise("top_power_lead", power - totalPower(role));
    raise("top_level", level);
    raise("top_level_lead", level - role.level());
}

Json::Value roleJson(Role& role) {
    const Record& score = role.record(kScore);
    Json::Value json;
    json["id"] = role.id();
    json["name"] = escaped(role.name());
    json["lv"] = role.level();
    json["jobId"] = role.job();
    json["combatCapacity"] = totalPower(role);
    json["challengeSucCount"] = score["kills"];
    for (const auto& measure : kMeasures) json[measure.ownKey] = score[measure.column];
    for (const Row& row : role.data().rows("endless_reward")) {
        Json::Value& reward = json["stageRewards"].append(Json::objectValue);
        reward["rewardId"] = row["item_id"];
        reward["rewardNum"] = row["item_num"];
        reward["vipLv"] = row["vip_lv"];
        // The record's existence is the mark; takeEndlessReward creates it under the same id.
        reward["rec"] = role.find(kTakenRewards, row["id"]) ? 1 : 0;
    }
    return json;
}

Json::Value monsterJson(Role& role, const Row& monster) {
    const Row& info = role.data().row("monster_info", monster["kind"]);
    const Price price = poisonPrice(monster);
    Json::Value json;
    json["id"] = monster["kind"];
    json["lv"] = monster["level"];
    json["name"] = escaped(info.text("name"));
    json["model"] = info.text("model");
    json["quality"] = info["quality"];
    json["combatCapacity"] = teamFor(role, monster).power;
    json["killed"] = monster["killed"];
    json["rewardId"] = monster["item_id"];
    json["rewardNum"] = monster["item_num"];
    json["rec"] = monster["collected"];
    // What the next poisoning will cost, not what the last one did.
    json["nextDemotionS"] = price.amount;
    json["nextDemotionT"] = static_cast<Int>(price.kind);
    json["demotionCount"] = monster["poisonings"];
    return json;
}

/// Today's best on the role's game server.
Json::Value bestJson(Role& role) {
    Json::Value json{Json::objectValue};
    for (Role* rival : role.world().roles(role.server())) {
        // A role without a score for the day is passed over, and looking it up does not start one.
        const Record* score = rival->find(kScore, rival->id());
        if (!score) continue;
        for (const auto& measure : kMeasures) {
            Json::Value& best = json[measure.bestKey];
            // A count not yet set reads as 0, so a score of 0 puts up no name. Of equal scores the
            // first one met keeps its place.
            if ((*score)[measure.column] <= best["count"].asInt64()) continue;
            best["count"] = (*score)[measure.column];
            best["name"] = escaped(rival->name());
        }
    }
    return json;
}

Reply stageReply(Role& role) {
    Json::Value stage;
    stage["role"] = roleJson(role);
    for (const Record* monster : role.records(kMonsters)) stage["monsters"].append(monsterJson(role, *monster));
    stage["best"] = bestJson(role);
    return Reply{}.str(1, jsonText(stage));
}

}  // namespace

// The one place where a new stage begins. Challenges, poisonings and takings only report in their
// first param that the stage is finished, and the next one appears when this is asked for again.
Reply getEndlessStage(Role& role, const Request&) {
    require(role.level() >= kOpeningLevel, Error::LackLevel);
    const bool isNew = isFinished(role);
    if (isNew) beginStage(role);
    return stageReply(role).params(isNew, secondsToMidnight(role.now()), coolDown(role));
}

Reply getEndlessCountDowns(Role& role, const Request&) {
    return Reply{}.params(secondsToMidnight(role.now()), coolDown(role));
}

Reply challengeEndlessMonster(Role& role, const Request& request) {
    Record& monster = monsterAhead(role, request);
    require(coolDown(role) == 0, Error::Cooling);

    // The team is built once, so the power that is scored is that of the team that was fought.
    const Team foe = teamFor(role, monster);
    const Outcome outcome = fight(role, foe);
    // Counts whether the fight is won or lost.
    role.record(kScore).add("challenges", 1);
    if (outcome.won) {
        monster.set("killed", 1);
        scoreKill(role, monster["level"], foe.power);
    } else {
        // After a defeat the monster still stands and can be tried again once 30 seconds have
        // passed; a win brings no wait.
        role.record(kStage).set("cooling_until", role.now() + kCoolDownAfterDefeat);
    }
    // The monster just beaten still has its drop lying, so a win alone does not finish the stage.
    return stageReply(role).params(isFinished(role), monster.key(), outcome.won, outcome.key, coolDown(role));
}

Reply poisonEndlessMonster(Role& role, const Request& request) {
    Record& monster = monsterAhead(role, request);
    // Level 1 is the lowest, and the check precedes the payment, so nothing is charged for a
    // poisoning without effect.
    require(monster["level"] > 1, Error::ChallengeAtLowest);

    // Held before "poisonings" grows, so that the reply names the price paid; poisonPrice would
    // afterwards give the next one.
    const Price price = poisonPrice(monster);
    pay(role, price.kind, price.amount);
    monster.add("level", -1);
    monster.add("poisonings", 1);
    return stageReply(role).params(isFinished(role), monster.key(), price.amount, price.kind);
}

Reply takeEndlessDrop(Role& role, const Request& request) {
    // Looked up without the rule of monsterAhead, since a drop may be collected after the role has
    // moved on.
    Record& monster = monsterOf(role, request);
    require(monster["killed"] != 0, Error::ConditionNotMet);
    require(monster["collected"] == 0, Error::ChallengeRewardTaken);

    monster.set("collected", 1);
    giveItem(role, monster["item_id"], monster["item_num"]);
    // Taking the last drop that lies there finishes the stage if the last monster is down.
    return stageReply(role).params(isFinished(role), monster.key(), monster["item_id"], monster["item_num"]);
}

Reply takeEndlessReward(Role& role, const Request& request) {
    const Int id = request.param(1);
    const Row& reward = role.data().row("endless_reward", id, Error::NoChallengePosition);
    require(!role.find(kTakenRewards, id), Error::ChallengeRewardTaken);
    // The ids double as steps: reward 1 needs 10 kills of the day, reward 3 needs 30.
    require(role.record(kScore)["kills"] >= id * kKillsPerReward, Error::ChallengeCountTooLow);
    require(vipLevel(role) >= reward["vip_lv"], Error::ChallengeNeedsVip);

    // Asking for the record creates it, and that alone marks the reward as taken for the check
    // above.
    role.record(kTakenRewards, id);
    giveItem(role, reward["item_id"], reward["item_num"]);
    return stageReply(role).params(isFinished(role), id, reward["item_id"], reward["item_num"]);
}

}  // namespace server
