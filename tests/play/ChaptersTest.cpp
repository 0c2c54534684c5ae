/*
 * Plays the story and elite chapters through a simulated player, who selects, fights, sweeps and
 * leaves stages, and checks the screens, the purse and the settings afterwards. Each test opens a
 * chain with openChapters or openEliteChapters, and beatEnemy then fights one enemy of the stage.
 * Replies are refused or rewritten on the wire before the tap that causes the request, because
 * such an order waits for the next request of its kind. The selected stage lives both in memory
 * and in the settings file, and some tests depend on the two being different.
 */
#include <json/value.h>

#include "client/Classes/DataStructs/MapData.h"
#include "client/KelData/Controls/UIItemCell.h"
#include "client/KelData/KelUtilities/TextFiles.h"
#include "client/KelData/Settings/Settings.h"
#include "server/core/Text.h"
#include "server/features/Chapters.h"
#include "tests/player/Battle.h"

namespace {

constexpr int kRefusal = static_cast<int>(server::Error::BadParameter);

// Clearing up to 52 leaves 53 as the newest open stage. The role is returned unfinished, so that
// callers can add a VIP level or gold.
Role pastStage(int stage) {
    return Role{}.level(30).with([stage](server::Role& role) {
        server::Campaign{role, server::kStoryChain}.clearUpTo(stage);
    });
}

// Where this ends depends on the role: on the list of stages, in a stage that is still under way,
// or at cards that still wait to be turned.
void openChapters(Player& player) {
    player.tap("zjm_ysjbj");
    player.tap("Battle");
}

void openEliteChapters(Player& player) {
    player.tap("zjm_cd");
}

/// What the settings file holds, which may lag behind the settings in memory.
ConfigData savedSettings() {
    // Reads into an object of its own and from the disk at each call, so the settings in memory
    // neither leak into the result nor change.
    ConfigData saved;
    saved.DeSerialize(KelUtilities::readFileToString("config.json"));
    return saved;
}

void beatEnemy(Player& player) {
    // The enemy is no widget, but stands under the mark of this name.
    player.tapAt(player.placeOf(player.widget("Widget")) - engine::Vec2{0, 100});
    battle::finish(player);
}

TEST(Chapters, AStageIsFoughtAndItsCardsAreTurnedIntoTheBag) {
    Player player{Role{}.level(10).vip(1)};
    const int silver = player.silver();
    openChapters(player);
    player.tap("jrfb_Button");
    player.shot();
    beatEnemy(player);
    EXPECT_THAT(player.text("TitleLabel"), testing::EndsWith("进度：1/1"));

    // The role has VIP level 1, which is too low for the third card.
    player.tap("pai_Panel03");
    EXPECT_TRUE(player.sees("VIP等级不足"));
    player.tap("pai_Panel01");
    EXPECT_TRUE(player.sees("领取奖励成功！！"));
    // The first card's prize is not silver and the second one's is, so the purse shows when the
    // second has been paid.
    EXPECT_EQ(player.silver(), silver);
    player.wait(5);
    player.shot("cards");

    // The cards wait for a player who leaves.
    player.tap("fanpai_BackButton");
    openChapters(player);
    // A card without its cover has been turned, so the first one is still known as taken after the
    // screen was left.
    EXPECT_FALSE(player.isShown("pai_Panel01/CoverPanel"));
    player.tap("pai_Panel02");
    EXPECT_GT(player.silver(), silver);
    player.tap("fanpai_BackButton");
    EXPECT_EQ(player.screen(), "fuben.json");
    // One fight has used one of the 30 daily attempts.
    EXPECT_EQ(player.text("tili_CurrentLabel"), "29");
}

TEST(Chapters, TheWorldMapOpensAStageWithoutItsFightsWon) {
    Player player{Role{}.level(10)};
    openChapters(player);
    player.tap("jrfb_Button");
    beatEnemy(player);
    player.tap("fanpai_BackButton");

    // Only the stage's own progress reply, refused here, would set the count.
    player.wire().changeNext(GetInstanceChapterId, std::identity{});
    player.wire().refuseNext(GetInstanceChapterId, kRefusal);
    openChapters(player);
    EXPECT_EQ(player.screen(), "fubenchangjing.json");
    EXPECT_THAT(player.text("TitleLabel"), testing::EndsWith("进度：0/1"));
}

TEST(Chapters, TheGuidedStageIsWonWithTheStarterKit) {
    Player player{Role{}.job(4).level(2)};
    openChapters(player);
    player.tapCell(1, "Panel");
    player.tap("jrfb_Button");
    EXPECT_TRUE(player.sees("当前副本未开启！"));
    player.tapCell(0, "Panel");
    player.tap("jrfb_Button");
    beatEnemy(player);
    EXPECT_TRUE(player.isShown("fanpai_Panel"));
}

TEST(Chapters, ASweepPaysFivefoldAndAttemptsCanBeBought) {
    // The 40 gold cover one purchase at 30 and leave the 10 checked at the end.
    Player player{pastStage(52).vip(2).gold(40)};
    openChapters(player);
    player.shot();
    player.tapCell(0, "Panel");
    player.tap("zdgjButton");
    EXPECT_TRUE(player.sees("消耗5次副本次数"));
    player.wait(8);
    player.shot();
    player.tap("ButtonDialogOk");
    // A sweep takes five attempts at once, so 30 become 25. The button stays away until the sweep
    // is over.
    EXPECT_EQ(player.text("tili_CurrentLabel"), "25");
    EXPECT_FALSE(player.isShown("zdgjButton"));
    player.waitFor("zdgjButton");
    player.tap("gb");
    EXPECT_THAT(player.text("Label_dituNumber"), testing::StartsWith("25"));
    openChapters(player);

    player.tap("gm_Button");
    EXPECT_TRUE(player.sees("花费30黄金，购买10+2(VIP特权)次普通副本次数。"));
    player.shot();
    player.tap("ButtonDialogOk");
    // The 25 attempts left, the 10 bought and the 2 that the VIP level adds.
    EXPECT_EQ(player.text("tili_CurrentLabel"), "37");
    EXPECT_EQ(player.gold(), 10);
}

TEST(Chapters, ASweptStageIsRememberedForNowAndAnEnteredOneForGood) {
    constexpr int kCleared = 52;
    Player player{pastStage(kCleared).vip(2)};
    openChapters(player);
    const int remembered = savedSettings().mapId;
    const int swept = player.cell(0, "Panel").id();
    const int entered = player.cell(1, "Panel").id();
    ASSERT_NE(swept, remembered);

    // The stage comes back in 16 bits, where 0 names none.
    player.tapCell(0, "Panel");
    // If the swept stage were 7, the first value would be 65543, whose low 16 bits are 7 again.
    // The other two both come out as 0, and the swept stage must be kept all the same.
    for (const int named : {0x10000 + swept, 0, 0x10000}) {
        SCOPED_TRACE(named);
        player.waitFor("zdgjButton");
        player.wire().changeNext(SweptInstanceChapter, [named](const std::string& reply) {
            Json::Value envelope = server::parseJson(reply);
            envelope["param3"] = std::to_string(named);
            return server::jsonText(envelope);
        });
        player.tap("zdgjButton");
        player.tap("ButtonDialogOk");
        // The sweep changes the settings in memory only; the file keeps the stage it held before.
        EXPECT_EQ(g_pConfigData->mapId, swept);
        EXPECT_EQ(savedSettings().mapId, remembered);
    }

    player.tapCell(1, "Panel");
    player.tap("jrfb_Button");
    EXPECT_EQ(player.screen(), "fubenchangjing.json");
    EXPECT_EQ(savedSettings().mapId, entered);

    // The newest open stage is the one to select anyway.
    player.tap("gb");
    // The cells follow the stage numbers, and cell 0 is the swept stage. If that were 48, stage 53
    // would be in cell 5.
    player.tapCell(kCleared + 1 - swept, "Panel");
    player.tap("jrfb_Button");
    EXPECT_EQ(player.screen(), "fubenchangjing.json");
    // The file then holds -1 in place of a stage number.
    EXPECT_EQ(savedSettings().mapId, -1);
}

// One row for each chain: how it is opened, which requests ask for progress and entry, and whether
// the stage named by the reply or the selected one must appear.
struct EntryCase {
    const char* name;
    void (*openChapters)(Player&);
    CgiRequestMothed progress, enter;
    bool opensUnderWay;
};

class EnteredStages : public testing::TestWithParam<EntryCase> {};

// The entry's reply names as under way another stage than the one the player selected. The stage screen's own
// progress reply, refused here, would name the stage under way again.
TEST_P(EnteredStages, OpenAsTheirChainSays) {
    const EntryCase& entry = GetParam();
    Player player{Role{}.level(30)};
    entry.openChapters(player);
    const int selected = player.cell(0, "Panel").id();
    const int underWay = player.cell(1, "Panel").id();
    player.tapCell(0, "Panel");
    player.wire().changeNext(entry.enter, [underWay](const std::string& reply) {
        Json::Value envelope = server::parseJson(reply);
        envelope["param3"] = std::to_string(underWay);
        return server::jsonText(envelope);
    });
    player.wire().refuseNext(entry.progress, kRefusal);
    player.tap("jrfb_Button");
    EXPECT_EQ(player.screen(), "fubenchangjing.json");
    const int shown = entry.opensUnderWay ? underWay : selected;
    // The spaces on both sides keep a map name from matching as a part of a longer one.
    EXPECT_THAT(player.text("TitleLabel"), testing::HasSubstr(" " + g_getMapName(shown) + " "));
}

INSTANTIATE_TEST_SUITE_P(, EnteredStages,
                         testing::Values(EntryCase{"StoryOnesAsSelected", openChapters, GetInstanceChapterId,
                                                   EnterInstanceChapter, false},
                                         EntryCase{"EliteOnesAsUnderWay", openEliteChapters, GetInstanceChapterEliteId,
                                                   EnterInstanceElite, true}),
                         [](const auto& row) { return std::string{row.param.name}; });

TEST(Chapters, AnEliteStageResumesAtItsNextEnemyAfterARestart) {
    Player player{Player::Demo{}, {1600, 720}};
    openEliteChapters(player);
    player.shot("elite");
    player.tap("jrfb_Button");
    beatEnemy(player);
    player.tap("BackCityButton");

    player.signInAgain();
    openEliteChapters(player);
    // Signing in again drops what the client knew, so the one enemy beaten must come from the
    // server.
    EXPECT_THAT(player.text("TitleLabel"), testing::EndsWith("进度：1/3"));
    player.shot("elite");
    beatEnemy(player);
    // This was the second of three enemies, so the cards must not come yet.
    EXPECT_FALSE(player.isShown("fanpai_Panel"));
    beatEnemy(player);
    player.tap("pai_Panel01");
    EXPECT_TRUE(player.sees("领取奖励成功！！"));
}

TEST(Chapters, ARefusedCommitLeavesTheEnemyToBeFoughtAgain) {
    Player player{Role{}.level(10)};
    openChapters(player);
    player.tap("jrfb_Button");
    // The battle itself is won, but without the server's consent the win does not count and the
    // cards stay away.
    player.wire().refuseNext(CommitInstance, kRefusal);
    beatEnemy(player);
    EXPECT_FALSE(player.isShown("fanpai_Panel"));
    beatEnemy(player);
    EXPECT_TRUE(player.isShown("fanpai_Panel"));
}

TEST(Chapters, ARefusedOpeningLeavesAWayOut) {
    Player player{Role{}.level(10)};
    openChapters(player);
    player.wire().refuseNext(GetInstanceChapterId, kRefusal);
    player.tap("jrfb_Button");
    // The way back meets a refusal too, and must still lead to the list of stages.
    player.wire().refuseNext(GetInstanceChapterId, kRefusal);
    player.tap("gb");
    EXPECT_EQ(player.screen(), "fuben.json");
    player.tap("gb");
    EXPECT_TRUE(player.canTap("zjm_bg"));
}

}  // namespace
