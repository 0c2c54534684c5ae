/*
 * Exercises the inn, partner training and astrolabe requests and checks both their answers and
 * their error codes. Every test begins with richMentor, which edits the role directly so that it
 * has a level, plenty of money and one partner; a refusal then comes from the rule under test and
 * not from missing funds. Requests expected to succeed go through ask, the others through refusal,
 * and direct edits of the role set up states in between.
 */
#include <set>

#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kSwordsman = 4;
constexpr Int kTown = 2;
constexpr Int kAttackTrack = 19;
constexpr Int kAdvancedTraining = 3;

Int richMentor(Game& game, Int level = 40) {
    return game.role([&](Role& role) {
        setLevel(role, level);
        for (const Money kind : {Money::Silver, Money::Gold, Money::InnerForce}) setMoney(role, kind, 100'000'000);
        return addPartner(role, kSwordsman).key();
    });
}

TEST(InnRules, GuestsStayUntilTheirTimeIsUpAndComeToTheDoorOnceEach) {
    Game game;
    richMentor(game);
    EXPECT_EQ(game.refusal("GetOnePartner", {kTown}), Error::NoPartnerList);
    EXPECT_EQ(game.refusal("RefreshPartnerList", {99, 1}), Error::NoMap);
    const Answer first = game.ask("RefreshPartnerList", {kTown, 1});
    // Capturing is refused until a guest has been drawn, even though the list already exists.
    EXPECT_EQ(game.refusal("CapturePartner", {kTown, 1}), Error::NoPartnerDrawn);

    std::set<Int> met;
    // The answer counts guests from 1 and the first parameter of the list is its remaining time,
    // so guest 1 is read from parameter 2. The set reaches four entries only if no guest comes
    // twice.
    for (int knock = 0; knock < 4; ++knock) met.insert(first.param(1 + game.ask("GetOnePartner", {kTown}).param(1)));
    EXPECT_EQ(met.size(), 4u);
    EXPECT_EQ(game.refusal("GetOnePartner", {kTown}), Error::AllPartnersDrawn);

    // This moves to the last second of the list, which therefore must be the old one with 1 second
    // left.
    game.advance(first.param(1) - 1);
    const Answer again = game.ask("RefreshPartnerList", {kTown, 1});
    EXPECT_EQ(again.param(1), 1);
    EXPECT_EQ(again.param(7), 0);
    EXPECT_EQ(again.param(9), 1);

    game.role([](Role& role) {
        while (partnerIds(role).size() < 10) addPartner(role, kSwordsman);
    });
    EXPECT_EQ(game.refusal("CapturePartner", {kTown, 1}), Error::PartnersFull);
}

TEST(PartnerRules, DanTrainingStopsAtTheLimitsOfTheScoresAndOfTheRealm) {
    Game game;
    const Int id = richMentor(game);
    EXPECT_EQ(game.refusal("SetPartnerDan", {id}), Error::NoData);
    EXPECT_EQ(game.refusal("UpPartnerDan", {id, 1, 0, 0, 0, 0, 0}), Error::BadParameter);

    // With 21 in the first score, training both scores can add only one point: the two together
    // stop at 22, and asking for the second score alone is refused afterwards.
    game.role([&](Role& role) { partner(role, id).set("duanwei_mingzhong", 21); });
    game.ask("UpPartnerDan", {id, kAdvancedTraining, 1, 1, 0, 0, 0});
    const Answer kept = game.ask("SetPartnerDan", {id});
    EXPECT_EQ(kept.param(2) + kept.param(3), 22);
    EXPECT_EQ(game.ask("SetPartnerDan", {id}).body, kept.body) << "a repeated request adds nothing";
    EXPECT_EQ(game.refusal("UpPartnerDan", {id, kAdvancedTraining, 0, 1, 0, 0, 0}), Error::HitEvadeLimit);

    game.role([&](Role& role) { partner(role, id).set("duanwei_speed", 11); });
    EXPECT_EQ(game.refusal("UpPartnerDan", {id, kAdvancedTraining, 0, 0, 0, 1, 0}), Error::TalentStageLimit);
}

TEST(PartnerRules, AFailedStarFallsBackToTheLastThirdOne) {
    Game game;
    const Int id = richMentor(game, 24);
    EXPECT_EQ(game.refusal("StrengthAstrolabe", {id, 24}), Error::BadAstrolabeTrack);
    EXPECT_EQ(game.refusal("RefineAstrolabe", {id, kAttackTrack, 1}), Error::BadAstrolabeTrack);

    for (Int lit = 0; lit < 9;) {
        // A success lights one more star, while a failure drops to the multiple of three at or
        // below the count: 5 becomes 3, 2 becomes 0, and 3 stays. The stored run must match this
        // model after each request.
        lit = game.ask("StrengthAstrolabe", {id, kAttackTrack}).param(3) == 1 ? lit + 1 : lit / 3 * 3;
        ASSERT_EQ(game.role([&](Role& role) { return std::ssize(partner(role, id).run("astrolabe_attack")); }), lit);
    }
    EXPECT_EQ(game.refusal("StrengthAstrolabe", {id, kAttackTrack}), Error::AstrolabeTrackFull);
    EXPECT_EQ(game.refusal("RefineSelfFate", {id}), Error::SelfFateLocked);

    // Level 24 was enough for the requests above; one level less already refuses the reset.
    game.role([](Role& role) { setLevel(role, 23); });
    EXPECT_EQ(game.refusal("ResetAstrolabe", {id}), Error::LackLevel);
}

}  // namespace
}  // namespace server
