/*
 * Walks one story stage from entering to claiming its cards, and checks that each step is refused
 * until the one before it is done. The cards are kept as text across a restart to show that they
 * are stored and not drawn again.
 */
#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kFirstStage = 50;
constexpr Int kAgainstEncounter = 2;

TEST(Chapters, CardsComeOnlyAfterAVictoryAndOutlastARestart) {
    Game game;
    const Int enemy = game.role([](Role& role) {
        role.record(kRoleTable).set("level", 10);
        // The stage's first map object names the enemy whose defeat completes it.
        return role.data().rows("map_obj", kFirstStage)[0]["npc_id"];
    });
    EXPECT_EQ(game.refusal("EnterInstanceChapter", {kFirstStage + 1}), Error::ChapterUnavailable);
    game.ask("EnterInstanceChapter", {kFirstStage});
    EXPECT_EQ(game.refusal("CommitInstance", {kFirstStage}), Error::StageUnfinished);
    EXPECT_EQ(game.refusal("GetInstanceChapterReward", {0}), Error::StageUnfinished);

    game.ask("BeginFight", {game.roleId(), enemy, kAgainstEncounter});
    const std::string cards = game.ask("CommitInstance", {kFirstStage}).str(1);
    game.restart();
    EXPECT_EQ(game.ask("GetInstanceChapterId").str(1), cards);
    EXPECT_EQ(game.refusal("GetInstanceChapterReward", {1}), Error::VipTooLow);
    game.ask("GetInstanceChapterReward", {0});
    // Taking the free card closes the stage, so a second claim finds nothing finished.
    EXPECT_EQ(game.refusal("GetInstanceChapterReward", {0}), Error::StageUnfinished);
}

}  // namespace
}  // namespace server
