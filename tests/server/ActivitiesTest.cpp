/*
 * Plays the gift, fortune and daily task features through requests to a test game and checks the
 * limits that the server enforces. `ask` sends a request that should succeed, `refusal` yields the
 * error of one that should not, and `role` reaches into the stored role to set up or read state.
 * Time passes only where a test advances it, so cooldowns and daily renewals are under the test's
 * control.
 */
#include "server/features/Methods.h"
#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kJourneyTask = 3;

void prepare(Role& role) {
    setLevel(role, 40);
    setMoney(role, Money::Gold, 1000);
}

Int taskColumn(Game& game, const char* column) {
    return game.role([&](Role& role) { return role.record(kDailyTaskTable)[column]; });
}

TEST(Gifts, NothingIsGivenEarlyOrTwice) {
    Game game;
    EXPECT_EQ(game.refusal("Recv7DayGift", {2}), Error::SevenDayGiftNotDue);
    game.ask("Recv7DayGift", {1});
    EXPECT_EQ(game.refusal("Recv7DayGift", {1}), Error::AwardTaken);

    game.advance(kHour);
    EXPECT_EQ(game.refusal("RecvOnlineAward", {9}), Error::AwardNotEarned);
    game.ask("RecvOnlineAward", {3});
    // A further hour shows that more waiting does not make a taken award available again.
    game.advance(kHour);
    EXPECT_EQ(game.refusal("RecvOnlineAward", {3}), Error::AwardTaken);

    const Int welcome = std::stoll(game.ask("GetMailList").str(1));
    game.ask("GetMailAttachment", {welcome});
    EXPECT_EQ(game.refusal("GetMailAttachment", {welcome}), Error::AwardTaken);
}

TEST(Fortune, LimitsHoldAndGoldIsNotTakenUnasked) {
    Game game;
    // Comes before `prepare`, while the new role's level is still too low for the tree.
    EXPECT_EQ(game.refusal("ShakeMoneyTree"), Error::LackLevel);
    game.role(prepare);
    for (int n = 0; n < 5; ++n) {
        game.ask("TaoismBuy");
        game.ask("ShakeMoneyTree");
        // After each of the first four shakes the tree is cooling; after the fifth the used-up
        // limit is reported instead.
        EXPECT_EQ(game.refusal("ShakeMoneyTree"), n < 4 ? Error::MoneyTreeCooling : Error::NoMoneyTreeShakes);
        // Long enough to end the cooldown, so the next round's shake is accepted.
        game.advance(90);
    }
    EXPECT_EQ(game.refusal("TaoismBuy"), Error::NoTravels);

    for (int n = 0; n < 7; ++n) {
        game.ask("FirstChouQian", {0});
        // Asked for before giving up the draw, so each of the seven plays ends without a reward
        // and still uses up a play.
        EXPECT_EQ(game.refusal("GetChouQianItem"), Error::NoReward);
        game.ask("AbandonChouQian");
    }
    EXPECT_EQ(game.refusal("FirstChouQian", {0}), Error::NoPlays);
}

TEST(DailyTasks, OnlyTheDeedThatIsAskedForCounts) {
    Game game;
    game.role(prepare);
    game.ask("MsgGetDailyTaskInfo");
    // Fixes the task and its target of 2, so the outcome does not depend on which task the board
    // offered.
    game.role(
        [](Role& role) { role.record(kDailyTaskTable).set("cur_task_id", kJourneyTask).set("cur_task_max_times", 2); });
    // If this shake counted, it would make two deeds with the purchase that follows, and the
    // refusal below would not come.
    game.ask("ShakeMoneyTree");
    game.ask("TaoismBuy");
    EXPECT_EQ(game.refusal("MsgRecvDailyTaskReward"), Error::DailyTaskUnfinished);
    game.ask("TaoismBuy");
    game.ask("TaoismBuy");
    // Three purchases were made, but the count stops at the target of 2.
    EXPECT_EQ(taskColumn(game, "cur_task_times"), 2);
    EXPECT_GT(game.ask("MsgRecvDailyTaskReward").param(3), 0);
}

TEST(DailyTasks, EveryTaskAsksForMethodsThatExist) {
    Game game;
    game.role([](Role& role) {
        for (const Row& task : role.data().rows("daily_task_info")) {
            const auto deeds = role.data().rows("daily_task_deed", task["id"]);
            // A task without deeds could never be advanced by a request, so an empty list fails as
            // well.
            EXPECT_FALSE(deeds.empty()) << task.text("description");
            for (const Row& deed : deeds) EXPECT_TRUE(findMethod(deed.text("method"))) << deed.text("method");
        }
    });
}

TEST(DailyTasks, AttemptsRenewDailyAndTheBoardStartsOverAfterItsLastChest) {
    Game game;
    game.role(prepare);
    // Giving up uses an attempt too, so ten of them exhaust the day and even the fast completion
    // is refused.
    for (int n = 0; n < 10; ++n) game.ask("MsgGiveUpDailyTask");
    EXPECT_EQ(game.refusal("MsgFastCompletedailytask"), Error::DailyLimitReached);

    game.advance(kDay);
    // Puts the board close to its end, sparing the test a full round of tasks.
    game.role([](Role& role) { role.record(kDailyTaskTable).set("post_index", 19); });
    game.ask("MsgFastCompletedailytask");
    game.ask("MsgRecvDailyTaskReward");
    // The first claim was for the task; this second one yields the chest, after which the index is
    // back at 1.
    EXPECT_EQ(game.ask("MsgRecvDailyTaskReward").param(1), 60005);
    EXPECT_EQ(taskColumn(game, "post_index"), 1);
    // Ten renewed attempts less the one spent on the fast completion; claiming the chest costs
    // none.
    EXPECT_EQ(taskColumn(game, "task_has_times"), 9);
}

}  // namespace
}  // namespace server
