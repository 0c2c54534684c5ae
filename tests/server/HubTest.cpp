/*
 * Tests the main story, the chat and the rewards for spent gold through the requests a client
 * sends. A story task goes from accepting through its fight and objective to the commit, whose
 * answer names the next task. The tests check this order, and that repeating a step gives the same
 * answer without paying again.
 */
#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kFirstBattleTask = 4;
constexpr Int kAgainstEncounter = 2;
constexpr Int kWon = 1;

// Writes the task straight into the role's record, so the earlier tasks and their rewards are left
// out.
void skipToTask(Game& game, Int taskId) {
    game.role([&](Role& role) { role.record(kTaskTable).set("task_id", taskId); });
}

bool winsFight(Game& game, Int encounter) {
    return game.ask("BeginFight", {game.roleId(), encounter, kAgainstEncounter}).param(1) == kWon;
}

TEST(MainTasks, TheStoryAloneTakesEveryJobToTheLastFeature) {
    constexpr Int kLastFeatureLevel = 35;
    for (const Int job : {1, 2, 3, 4}) {
        Game game{job};
        // The loop has no step of its own: the id comes from the last commit, and the level, read
        // anew each time, must rise through task rewards alone.
        for (Int id = 1; game.role([](Role& role) { return role.level(); }) < kLastFeatureLevel;) {
            SCOPED_TRACE(testing::Message{} << "job " << job << ", task " << id);
            const Row task = game.role([&](Role& role) { return role.data().row("task_info", id); });
            game.ask("AcceptMTask", {id});
            // A task without an encounter has 0 here and needs no fight; a lost fight ends the
            // test, as the story could not go on.
            ASSERT_TRUE(task["param_2"] == 0 || winsFight(game, task["param_2"]));
            // Only tasks with an objective have this middle step.
            if (task["param_1"] != 0) game.ask("CommitMTaskObj", {id});
            id = game.ask("CommitMTask", {id}).param(1);
        }
    }
}

TEST(MainTasks, NoStepCanBeSkippedAndARepeatPaysNothing) {
    Game game;
    skipToTask(game, kFirstBattleTask);
    EXPECT_EQ(game.refusal("AcceptMTask", {kFirstBattleTask}), Error::WrongMainTaskState) << "below its level";
    game.role([](Role& role) { setLevel(role, 3); });
    EXPECT_EQ(game.refusal("AcceptMTask", {kFirstBattleTask + 1}), Error::WrongMainTask);
    EXPECT_EQ(game.refusal("CommitMTask", {kFirstBattleTask}), Error::WrongMainTaskState);

    // The second answer must equal the first in full, and the silver is read between the two so
    // that a second payment would show.
    const auto askTwice = [&](const char* method) {
        const Answer first = game.ask(method, {kFirstBattleTask});
        const Int silver = game.money(Money::Silver);
        EXPECT_EQ(game.ask(method, {kFirstBattleTask}).body, first.body) << method;
        EXPECT_EQ(game.money(Money::Silver), silver) << method;
    };
    askTwice("AcceptMTask");
    EXPECT_EQ(game.refusal("CommitMTaskObj", {kFirstBattleTask}), Error::WrongMainTaskState) << "without a fight";
    EXPECT_EQ(game.refusal("CommitMTask", {kFirstBattleTask}), Error::WrongMainTaskState);
    // The encounter of this task is 1000 + 4 = 1004; winning it is what lets the objective be
    // committed.
    ASSERT_TRUE(winsFight(game, 1000 + kFirstBattleTask));
    askTwice("CommitMTaskObj");
    askTwice("CommitMTask");

    game.ask("AcceptMTask", {kFirstBattleTask + 1});
    // A repeat is accepted only until the next task has begun.
    EXPECT_EQ(game.refusal("CommitMTask", {kFirstBattleTask}), Error::WrongMainTask);
}

TEST(Chat, ALineReachesAnotherClientOnce) {
    const std::string line = R"({"content":"侠a"})";
    Game game;
    game.role([](Role& role) { setLevel(role, 10); });
    game.ask("MsgSendChat", {line});
    EXPECT_EQ(game.refusal("MsgSendChat", {line}), Error::ChatTooSoon);
    // Three seconds end the pause between lines, so the refusals that follow are about the text
    // itself.
    game.advance(3);
    EXPECT_EQ(game.refusal("MsgSendChat", {R"({"content":")" + std::string(181, 'a') + "\"}"}), Error::ChatTooLong);
    EXPECT_EQ(game.refusal("MsgSendChat", {"[]"}), Error::BadParameter);

    game.server().createRole("listener", 2, "燕归人");
    game.signIn("listener");
    const Json::Value heard = parseJson(game.ask("MsgGetChatList", {0}).str(1))["msglist"];
    // Creating a role posts a greeting, so the line stands between that of the first role and that
    // of the listener.
    ASSERT_EQ(heard.size(), 3u) << "between the greetings of the two roles";
    // The server sends each character as a backslash, "u" and four hex digits, plain letters
    // included: "a" is 0061.
    EXPECT_EQ(heard[1]["content"], "\\u4fa0\\u0061");
    // Asking from the last id heard gives an empty list, so no line arrives twice.
    EXPECT_EQ(game.ask("MsgGetChatList", {std::stoll(heard[2]["msgid"].asString())}).str(1), R"({"msglist":[]})");
}

TEST(ConsumptionReturns, EachRewardTakesItsOwnGold) {
    Game game;
    game.role([](Role& role) {
        // Spending 499 gold earns exactly one reward; claiming it leaves 0, and a further claim is
        // refused.
        setMoney(role, Money::Gold, 499);
        pay(role, Money::Gold, 499);
    });
    EXPECT_EQ(game.ask("GetConsumptionReturnsInfo").param(2), 1);
    EXPECT_EQ(game.ask("GetConsumptionReturnsReward").param(4), 0);
    EXPECT_EQ(game.refusal("GetConsumptionReturnsReward"), Error::NoReward);
}

}  // namespace
}  // namespace server
