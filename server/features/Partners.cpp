// How a partner grows: talent, dan and the astrolabe; and how he is sent away.

#include <algorithm>

#include "server/features/Handlers.h"

namespace server {
namespace {

// This and the two below are levels of the role, not of the partner.
constexpr Int kDanLevel = 14;
constexpr Int kTalentLevel = 24;
constexpr Int kAstrolabeLevel = 24;

struct Range {
    Int low;
    Int high;
};

Int roll(Role& role, Range range) {
    return role.random().between(range.low, range.high);
}

/// The partner that "param1" names, for a way of growing that opens at a level of the role.
Record& pupil(Role& role, const Request& request, Int fromLevel) {
    // The level comes first, so a role that is too low hears of that even if it names no partner
    // of its own.
    require(role.level() >= fromLevel, Error::LackLevel);
    return partner(role, request.param(1));
}

// Talent

constexpr Int kMostTalentSteps = 10;
constexpr Range kTalentGain{2, 5};

// Talent is a running total, and each level of pills goes through all the stages anew. If the
// stages take 10 and 20, a talent of 35 loses 30 on the first level and falls below 0 in the first
// stage of the second: the pill is that of level two, the number that of stage one. A talent of
// exactly 10 is already in the second stage.
Item pillsForStep(const GameData& data, Int talent) {
    for (const Row& level : data.rows("partner_talent_upgrade")) {
        for (const Row& stage : data.rows("partner_talent_stage")) {
            talent -= stage["talent_stage_exp"];
            if (talent < 0) return {level["item_id"], stage["item_num"]};
        }
    }
    // Reached when the talent has used up the stages of all levels.
    refuse(Error::NoData);
}

// Dan

/// The scores that the latest training would give, until the player keeps them or trains again.
constexpr Table kDanRoll{
    .name = "dan_roll",
    .columns = "extern_id duanwei_mingzhong duanwei_evade duanwei_speed duanwei_crit duanwei_renxing"};

/// A limit of `partner_starts` holds for the sum of the scores that name it.
struct Score {
    const char* column;
    std::string_view limit;
    Error atLimit;
};

/// In the order of the wire.
constexpr Score kScores[] = {
    {"duanwei_mingzhong", "limit_mingzhong_and_evade", Error::HitEvadeLimit},
    {"duanwei_evade", "limit_mingzhong_and_evade", Error::HitEvadeLimit},
    {"duanwei_speed", "limit_speed", Error::SpeedLimit},
    {"duanwei_crit", "limit_crit_and_renxing", Error::CritToughnessLimit},
    {"duanwei_renxing", "limit_crit_and_renxing", Error::CritToughnessLimit},
};

struct Training {
    Money money;
    Int price;
    Range change;
};

// The second parameter picks the training, counted from 1. Paying with inner force grows dearer
// with the role, rounded down: at level 14 it is 17762 / 5 = 3552. The two for gold have fixed
// prices and better ranges.
Training trainingOf(Role& role, const Request& request) {
    const Training trainings[] = {{Money::InnerForce, (role.level() * 1233 + 500) / 5, {-2, 5}},
                                  {Money::Gold, 2, {-1, 7}},
                                  {Money::Gold, 10, {2, 14}}};
    return trainings[request.param(2, 1, std::ssize(trainings)) - 1];
}

// What the limit leaves after all the scores that share it, this one included. With a limit of 100
// and the pair at 40 and 50, either has room for 10. Scores already above the limit give 0, not a
// negative room.
Int roomFor(const Score& score, const Row& scores, const Row& nextDan) {
    Int room = nextDan[score.limit];
    for (const Score& other : kScores) {
        if (other.limit == score.limit) room -= scores[other.column];
    }
    return std::max<Int>(room, 0);
}

// The astrolabe

constexpr Int kStarsPerTrack = 9;
// Over all tracks together. One full track of 9 leaves 6 for the others, so two can never be full
// at once.
constexpr Int kMostStars = 15;

struct Track {
    Int id;
    const char* stem;

    Int litStars(const Row& partner) const { return std::ssize(partner.run(stem)); }
    /// Value 0 puts the star out.
    void setStar(Record& partner, Int star, Int value) const {
        // The flag and the rolled value are written together, so that a star is lit exactly when
        // its value is above 0.
        partner.set(numbered(stem, star), value > 0)
            .set(numbered(std::string{stem}.append("_probability"), star), value);
    }
    // With 4 kept, stars 5 to 9 go out; with 0 kept, the whole track does.
    void putOutAbove(Record& partner, Int kept) const {
        for (Int star = kept + 1; star <= kStarsPerTrack; ++star) setStar(partner, star, 0);
    }
};

// The ids are those that requests send and that the rows of the star and self fate tables are
// found by. The demo partners rely on the order.
constexpr Track kTracks[] = {{19, "astrolabe_attack"}, {10, "astrolabe_hp"}, {20, "astrolabe_def"}};

const Track& trackOf(Int id) {
    const Track* track = std::ranges::find(kTracks, id, &Track::id);
    require(track != std::end(kTracks), Error::BadAstrolabeTrack);
    return *track;
}

Int allLitStars(const Row& partner) {
    Int stars = 0;
    for (const Track& track : kTracks) stars += track.litStars(partner);
    return stars;
}

const Row& starInfo(Role& role, const Track& track, Int star) {
    return role.data().row("partner_astrolabe_config", track.id, star);
}

/// For a star or for the self fate, whose tables name the range alike.
Int rollValue(Role& role, const Row& info) {
    return roll(role, {info["add_attri_h_range"], info["add_attri_t_range"]});
}

}  // namespace

Reply raiseTalent(Role& role, const Request& request) {
    Record& partner = pupil(role, request, kTalentLevel);
    const Int steps = request.param(2, 1, kMostTalentSteps);
    const Int before = partner["talent"];
    const Int cap = talentCap(role, partner.key());

    // So few steps never span more than two kinds of pill.
    std::array<Item, 2> spent{Item{0, 0}, Item{0, 0}};
    for (Int step = 0; step < steps && partner["talent"] < cap; ++step) {
        const Item pills = pillsForStep(role.data(), partner["talent"]);
        // Running out of pills after the first step just ends the training, and the reply tells
        // what was reached. On the first step the check is skipped, so that taking the pills
        // refuses with the proper error.
        if (step > 0 && itemCount(role, pills.id) < pills.count) break;
        takeItem(role, pills.id, pills.count, Error::LackTalentDan);
        // The first step fills the first slot, whose id is still 0 and would otherwise look like
        // another kind. Later steps add to it while the pill is the same, and to the second slot
        // once it changes.
        Item& sum = spent[step > 0 && pills.id != spent[0].id];
        sum = {pills.id, sum.count + pills.count};
        // The last gain is cut at the cap: talent 98 with a roll of 4 and a cap of 100 ends at
        // 100.
        partner.set("talent", std::min(partner["talent"] + roll(role, kTalentGain), cap));
    }
    return Reply{}
        .params(partner.key(), steps, partner["talent"], partner["talent"] - before)
        .param(6, spent[0].id)
        .param(7, spent[0].count)
        .param(8, spent[1].id)
        .param(9, spent[1].count);
}

Reply rollDan(Role& role, const Request& request) {
    const Record& partner = pupil(role, request, kDanLevel);
    const Training training = trainingOf(role, request);
    const Int dan = danLevel(role.data(), partner);
    require(dan < role.data().row("taoism_info", role.info()["taoism_id"])["stars_limit"], Error::TalentStageLimit);
    const Row& nextDan = role.data().row("partner_starts", dan + 1);

    Record& rolled = role.record(kDanRoll, partner.key());
    // Starting from the partner's present scores makes a new training replace the one before
    // instead of adding to it.
    for (const Score& score : kScores) rolled.set(score.column, partner[score.column]);

    Reply reply = Reply{}.params(partner.key(), request.param(2));
    // Still stands after the loop if no score was chosen for training.
    Error obstacle = Error::BadParameter;
    bool canGrow = false;
    for (int param = 3; const Score& score : kScores) {
        Int change = 0;
        if (request.param(param, 0, 1) != 0) {
            obstacle = score.atLimit;
            // Judged by the scores before this training, and one chosen score with room is enough.
            canGrow |= roomFor(score, partner, nextDan) > 0;
            // A loss cannot take the score below 0, and a gain stops at the room left by the
            // changes already rolled. With a limit of 100 and the pair at 40 and 50, a first gain
            // of 7 leaves room for 3, so a second roll of 5 gives 3.
            change = std::clamp(roll(role, training.change), -partner[score.column], roomFor(score, rolled, nextDan));
        }
        rolled.add(score.column, change);
        reply.param(param++, change);
    }
    require(canGrow, obstacle);
    pay(role, training.money, training.price);
    return reply;
}

// The roll stays stored, so asking twice sets the same scores and gets the same reply.
Reply keepDan(Role& role, const Request& request) {
    Record& partner = pupil(role, request, kDanLevel);
    const Record& rolled = role.record(kDanRoll, partner.key(), Error::NoData);
    Reply reply = Reply{}.params(partner.key());
    for (int param = 2; const Score& score : kScores) {
        partner.set(score.column, rolled[score.column]);
        reply.param(param++, rolled[score.column]);
    }
    return reply;
}

Reply lightStar(Role& role, const Request& request) {
    Record& partner = pupil(role, request, kAstrolabeLevel);
    const Track& track = trackOf(request.param(2));
    const Int star = track.litStars(partner) + 1;
    require(star <= kStarsPerTrack, Error::AstrolabeTrackFull);
    require(allLitStars(partner) < kMostStars, Error::AstrolabeFull);

    const Row& info = starInfo(role, track, star);
    pay(role, Money::InnerForce, info["strength_ganwu"]);
    // A value of 0 stands for failure from here on.
    const Int value = role.random().chance(info["upgrade_probability"]) ? rollValue(role, info) : 0;
    track.setStar(partner, star, value);
    // Failure can cost stars that were lit before: trying for the sixth with "fail_to" at 3 puts
    // out the fourth and fifth too. The inner force is spent either way.
    if (value == 0) track.putOutAbove(partner, info["fail_to"]);
    return Reply{}.params(partner.key(), track.id, value > 0, value);
}

Reply refineStar(Role& role, const Request& request) {
    Record& partner = pupil(role, request, kAstrolabeLevel);
    const Track& track = trackOf(request.param(2));
    // The upper bound is the number of lit stars, so an unlit one cannot be refined.
    const Int star = request.param(3, 1, track.litStars(partner), Error::BadAstrolabeTrack);

    const Row& info = starInfo(role, track, star);
    pay(role, Money::InnerForce, info["refine_ganwu"]);
    const Int value = rollValue(role, info);
    track.setStar(partner, star, value);
    return Reply{}.params(partner.key(), track.id, star, value);
}

Reply refineSelfFate(Role& role, const Request& request) {
    Record& partner = pupil(role, request, kAstrolabeLevel);
    const Track* full =
        std::ranges::find(kTracks, kStarsPerTrack, [&](const Track& track) { return track.litStars(partner); });
    // Takes one full track and all 15 stars, such as 9, 4 and 2. The full track decides which row
    // gives the price and the range.
    require(full != std::end(kTracks) && allLitStars(partner) == kMostStars, Error::SelfFateLocked);

    const Row& info = role.data().row("partner_self_fate", full->id);
    pay(role, Money::InnerForce, info["ganwu"]);
    partner.set("self_fate_probability", rollValue(role, info));
    return Reply{}.params(partner["self_fate_probability"]);
}

Reply resetAstrolabe(Role& role, const Request& request) {
    Record& partner = pupil(role, request, kAstrolabeLevel);
    // The inner force spent on the stars is not given back.
    for (const Track& track : kTracks) track.putOutAbove(partner, 0);
    partner.set("self_fate_probability", 0);
    return Reply{}.params(partner.key());
}

Reply dismissPartner(Role& role, const Request& request) {
    const Int id = request.param(1);
    removePartner(role, id);
    // The unkept roll is stored under the partner's id and must go with him.
    role.erase(kDanRoll, id);
    return Reply{}.params(id).record(1, role.record(kPartnerRosterTable));
}

void cultivateDemoPartners(Role& role) {
    constexpr Range kDemoScore{50, 70};
    constexpr Int kDemoStars[] = {6, 3, 2};

    for (const Int id : partnersInWar(role)) {
        Record& fighter = partner(role, id);
        for (const Score& score : kScores) fighter.set(score.column, roll(role, kDemoScore));
        // Walks along the tracks in step with them: 6 stars of attack, 3 of hp and 2 of def. That
        // is 11 in all and no full track, so the self fate stays locked.
        for (const Int* lit = kDemoStars; const Track& track : kTracks) {
            for (Int star = *lit++; star > 0; --star) {
                track.setStar(fighter, star, rollValue(role, starInfo(role, track, star)));
            }
        }
    }
}

}  // namespace server
