// The ladder: one for each game server. Roles join it below the computer's rivals and climb by swapping places.

#include <algorithm>

#include <json/value.h>

#include "server/features/Handlers.h"
#include "server/fight/Fight.h"
#include "server/rules/Attempts.h"

namespace server {
namespace {

/// Of the realm. A ranking without a record is still held by the rival of that id.
constexpr Table kRungs{.name = "ladder_rungs", .columns = "ranking holder"};
// ranking repeats what the rungs say, and 0 means that the role has not joined. best is the
// smallest ranking reached.
constexpr Table kStanding{.name = "ladder_standing", .columns = "role_id ranking best wins streak"};
constexpr Table kToday{.name = "ladder_today", .columns = "role_id challenges purchases rewarded", .daily = true};

constexpr Int kDailyChallenges = 10;
constexpr Int kPurchaseGold = 15;
constexpr Int kTaoForWin = 10;
constexpr Int kTaoForLoss = 5;
/// The role and those whom it may challenge.
constexpr Int kRungsInView = 5;
constexpr Int kDemoRanking = 8;

/// The computer's fighters have the attributes of these monsters: the first two jobs strike, the others use inner
/// force.
constexpr Int kOuterBuild = 102;
constexpr Int kInnerBuild = 107;
constexpr Int kLastOuterJob = 2;
constexpr Int kSkillsPerJob = 100;

// If ranking 4 has no record, rival 4 still holds it.
Int holderOf(Role& role, Int ranking) {
    const Record* rung = role.realm().find(kRungs, ranking);
    return rung ? (*rung)["holder"] : ranking;
}

// Null means that the holder is a role. The ids of rivals and roles must therefore not overlap.
const Row* computerRival(Role& role, Int id) {
    return role.data().find("ladder_rival", id);
}

// Writes the rung and, for a role, its standing, so that the two agree. The holder's former rung
// is left as it was, and the caller has to fill it.
void place(Role& role, Int holder, Int ranking) {
    role.realm().record(kRungs, ranking).set("holder", holder);
    if (computerRival(role, holder)) return;
    Record& standing = role.world().role(holder).record(kStanding);
    standing.set("ranking", ranking);
    if (standing["best"] == 0 || ranking < standing["best"]) standing.set("best", ranking);
}

/// A role that is new to the ladder joins it at the foot.
Int rankingOf(Role& role) {
    const Record& standing = role.record(kStanding);
    if (standing["ranking"] == 0) {
        const auto taken = role.realm().records(kRungs);
        const Int rivals = std::ssize(role.data().rows("ladder_rival"));
        // The foot lies below both the rivals and the lowest rung on record. With 20 rivals and a
        // last record at 24, the newcomer gets 25; with no records, 21.
        place(role, role.id(), std::max(rivals, taken.empty() ? 0 : taken.back()->key()) + 1);
    }
    return standing["ranking"];
}

void climbTo(Role& role, Int ranking) {
    // The present holder moves first. Once the role stood on the rung, holderOf would name the
    // role itself. When 9 climbs to 6, the holder of 6 goes to 9.
    place(role, holderOf(role, ranking), rankingOf(role));
    place(role, role.id(), ranking);
}

/// The largest number first.
std::vector<Int> rivalRankings(Role& role) {
    const Int own = rankingOf(role);
    // At least the top five rungs are in view. A role at 12 sees 11, 10, 9, 8, and one at 3 sees
    // 5, 4, 2, 1, so there are four rivals in either case.
    const Int lowest = std::max(own, kRungsInView);
    std::vector<Int> rankings;
    for (Int ranking = lowest; ranking > lowest - kRungsInView; --ranking) {
        if (ranking != own) rankings.push_back(ranking);
    }
    return rankings;
}

Team computerTeam(const GameData& data, const Row& rival) {
    const Int job = rival["job_id"];
    const Int level = rival["level"];
    const std::vector<Int> partners = rival.run("partner_");
    const Monster build{job <= kLastOuterJob ? kOuterBuild : kInnerBuild, level};
    // Builds one monster for the rival and one for each partner, just to get their attributes. The
    // loop below then puts the real fighters in their places.
    Team team = monsterTeam(data, std::vector<Monster>(1 + partners.size(), build));
    team.id = rival["rival_id"];

    auto fighter = team.fighters.begin();
    // Keeps the attributes of the monster it replaces and moves on to the next, so it may be
    // called once for each fighter built above. The skill gets half the level, rounded up: 13 at
    // level 25.
    const auto cast = [&](Fighter::Type type, Int kind, const std::string& name, Int skill) {
        *fighter = Fighter{type, kind, name, (*fighter)->attributes, 0, {{skill, (level + 1) / 2}}};
        ++fighter;
    };
    // A job's skills are numbered from its own hundred, so job 3 casts 301.
    cast(Fighter::Type::Role, job, rival.text("name"), kSkillsPerJob * job + 1);
    for (const Int kind : partners) {
        const Row& partner = data.row("partner_info", kind);
        cast(Fighter::Type::Partner, kind, partner.text("partner_name"), partner["master_skill_id"]);
    }
    return team;
}

Team teamOfHolder(Role& role, Int holder) {
    const Row* rival = computerRival(role, holder);
    return rival ? computerTeam(role.data(), *rival) : teamOf(role.world().role(holder));
}

// Rivals and roles share the columns read here except for the name. The power is found by building
// the holder's whole team.
Json::Value describe(Role& role, Int holder) {
    const Row* rival = computerRival(role, holder);
    const Row& info = rival ? *rival : role.world().role(holder).info();
    Json::Value json;
    json["role_id"] = std::to_string(holder);
    json["role_lv"] = info.text("level");
    json["job_id"] = info.text("job_id");
    json["modle"] = role.data().row("role_job_info", info["job_id"]).text("modle");
    json["attackcal"] = std::to_string(teamOfHolder(role, holder).power);
    json["role_name"] = escaped(info.text(rival ? "name" : "role_name"));
    return json;
}

// Ten free challenges and 5 bonus ones, less 12 fought, leave 3.
Int challengesLeft(Role& role) {
    return kDailyChallenges + bonusAttempts(role, Activity::Ladder) - role.record(kToday)["challenges"];
}

/// Null once today's is taken.
const Row* waitingAward(Role& role) {
    if (role.record(kToday)["rewarded"] != 0) return nullptr;
    const Row* reached = nullptr;
    for (const Row& award : role.data().rows("ladder_award")) {
        // The last row that fits wins, so the rows must be sorted by best_ranking, which is where
        // a bracket begins. With brackets at 1, 4 and 11, ranking 6 gets the award of 4. It is the
        // current ranking that counts, not the best one.
        if (award["best_ranking"] <= rankingOf(role)) reached = &award;
    }
    return reached;
}

std::string snapshotText(Role& role) {
    Json::Value snapshot;
    // This comes before the standing is read, because rivalRankings makes a new role join the
    // ladder.
    for (const Int ranking : rivalRankings(role)) {
        Json::Value& rival = snapshot["tiantilist"].append(describe(role, holderOf(role, ranking)));
        rival["ranking"] = std::to_string(ranking);
    }

    const Record& standing = role.record(kStanding);
    const Row* award = waitingAward(role);
    Json::Value& own = snapshot["roletianti"] = describe(role, role.id());
    own["top_ranking"] = standing.text("best");
    own["cur_ranking"] = standing.text("ranking");
    own["win_times"] = standing.text("wins");
    own["winning_streak_times"] = standing.text("streak");
    own["cur_tiaozhan_times"] = std::to_string(challengesLeft(role));
    // The free challenges alone, so the number left may be larger when bonus ones were bought.
    own["max_tiaozhan_times"] = std::to_string(kDailyChallenges);
    own["award_id"] = award ? award->text("best_ranking") : "0";
    return jsonText(snapshot);
}

}  // namespace

Reply getLadder(Role& role, const Request&) {
    return Reply{}.str(1, snapshotText(role));
}

Reply challengeLadder(Role& role, const Request& request) {
    const Int rival = request.param(1);
    const std::vector<Int> rankings = rivalRankings(role);
    // The request names the opponent, not the ranking. If that opponent has moved out of view
    // since the client last looked, the challenge is refused without being counted.
    const auto ranking = std::ranges::find(rankings, rival, [&](Int each) { return holderOf(role, each); });
    require(ranking != rankings.end(), Error::LadderChanged);
    require(challengesLeft(role) > 0, Error::NoLadderChallenges);
    role.record(kToday).add("challenges", 1);

    const Outcome outcome = fight(role, teamOfHolder(role, rival));
    Record& standing = role.record(kStanding);
    standing.add("wins", outcome.won);
    standing.set("streak", outcome.won ? standing["streak"] + 1 : 0);
    // Near the top the view includes rungs below the role's own. Beating someone there counts as a
    // win but moves nobody.
    if (outcome.won && *ranking < standing["ranking"]) climbTo(role, *ranking);
    gain(role, Money::Taoism, outcome.won ? kTaoForWin : kTaoForLoss);
    return Reply{}.param(1, outcome.won).param(3, outcome.key).str(1, snapshotText(role));
}

Reply buyLadderChallenges(Role& role, const Request&) {
    const Int allowed = vipLimit(role, VipFunction::LadderButton);
    require(allowed > 0, Error::VipTooLow);
    // The count includes this purchase: with 3 allowed, the third passes and the fourth is
    // refused.
    require(role.record(kToday).add("purchases", 1) <= allowed, Error::NoLadderPurchases);
    pay(role, Money::Gold, kPurchaseGold);
    addBonusAttempts(role, Activity::Ladder, vipLimit(role, VipFunction::BuyLadderAttempts));
    return Reply{}.params(kPurchaseGold, challengesLeft(role));
}

Reply takeLadderAward(Role& role, const Request&) {
    const Row* award = waitingAward(role);
    require(award, Error::LadderAwardTaken);
    role.record(kToday).set("rewarded", 1);
    const Items gains = grant(role, itemsOf(*award));
    return replyWithEquipment(role, gains).str(1, itemList(gains));
}

// climbTo first puts the new role at the foot and then swaps it with the holder of the demo
// ranking.
void rankDemoRole(Role& role) {
    climbTo(role, kDemoRanking);
}

}  // namespace server
