/*
 * Checks the endless challenge by asking a server for it at chosen levels and times. Asking for
 * the info is what lays a stage, and its first parameter tells whether that request laid a new
 * one. Tests therefore ask for the info before they fight or look at the stage's monsters. Time
 * passes only through the game's clock.
 */
#include "tests/server/Game.h"

namespace server {
namespace {

TEST(Challenges, NothingIsGivenBeforeItIsEarned) {
    Game game;
    EXPECT_EQ(game.refusal("GetEndlessChallengeInfo"), Error::LackLevel);
    game.role([](Role& role) { setLevel(role, 30); });
    game.ask("GetEndlessChallengeInfo");

    EXPECT_EQ(game.refusal("FestivalGetReward", {1}), Error::ConditionNotMet);
    EXPECT_EQ(game.refusal("GetEndlessChallengeMonsterReward", {1}), Error::ConditionNotMet);
    EXPECT_EQ(game.refusal("GetEndlessChallengeStageReward", {1}), Error::ChallengeCountTooLow);
    EXPECT_EQ(game.refusal("PostEndlessChallenge", {6}), Error::NoChallengePosition);
}

TEST(Challenges, ADefeatCoolsDownAndMidnightBringsANewStage) {
    Game game;
    game.role([](Role& role) { setLevel(role, 90); });
    // The first request lays the stage and says 1; the repeat finds it in place and says 0.
    EXPECT_EQ(game.ask("GetEndlessChallengeInfo").param(1), 1);
    EXPECT_EQ(game.ask("GetEndlessChallengeInfo").param(1), 0);

    // The stage was laid at level 90, so the role is lowered afterwards to make it lose.
    game.role([](Role& role) { setLevel(role, 27); });
    const Answer defeat = game.ask("PostEndlessChallenge", {5});
    ASSERT_EQ(defeat.param(3), 0);
    EXPECT_EQ(game.refusal("PostEndlessChallenge", {5}), Error::Cooling);
    // The answer to a defeat carries the seconds to wait, after which the same position may be
    // fought again.
    game.advance(defeat.param(5));
    game.ask("PostEndlessChallenge", {5});

    game.advance(game.ask("GetEndlessChallengeCountDown").param(1));
    EXPECT_EQ(game.ask("GetEndlessChallengeInfo").param(1), 1);
}

TEST(Challenges, AStageThatNamesAMonsterNoLongerKnownIsLaidAnew) {
    constexpr Int kOldMonster = 5;
    const Table monsters{.name = "endless_monster",
                         .columns = "position kind level item_id item_num killed collected poisonings"};
    Game game;
    game.role([](Role& role) { setLevel(role, 90); });
    EXPECT_EQ(game.ask("GetEndlessChallengeInfo").param(1), 1);
    // The kind is written straight into the stored stage, so the next request on the same day has
    // to notice it and lay a new stage.
    game.role([&](Role& role) { role.records(monsters).front()->set("kind", kOldMonster); });

    EXPECT_EQ(game.ask("GetEndlessChallengeInfo").param(1), 1);
    game.role([&](Role& role) {
        for (const Record* monster : role.records(monsters))
            EXPECT_TRUE(role.data().find("monster_info", (*monster)["kind"]));
    });
}

}  // namespace
}  // namespace server
