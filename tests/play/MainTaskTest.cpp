/*
 * Drives the main task from a new role's first talk to the last task, through the people in town,
 * the task panel and the newcomers' guide. Advancing moves a task from offered through accepted to
 * ready and on to its successor, and the tests read the state from pictures, labels and MainTask.
 * The guide keeps its step and its tap areas in the global g_pConfigData, so following it taps
 * whatever that state points at.
 */
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/MainScene/MainTask.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/gui/RichText.h"
#include "tests/player/Battle.h"
#include "tests/player/Hub.h"

using namespace engine;
using Status = MainTask::Status;

namespace {

constexpr auto kElder = hub::Npc{111};
constexpr auto kGirl = hub::Npc{112};

constexpr int kHerbErrand = 7;
constexpr int kRunWithTheNews = 9;
constexpr int kOffToTheSecondTown = 11;
constexpr int kLastTask = 42;

std::string pictureOf(const std::string& name) {
    return BaseScene::running()->image(name).picture();
}

/// Taps the middle of what the guide points at.
void followGuide(Player& player) {
    const settings::Guide& guide = g_pConfigData->guide;
    // Guide steps count from GuideStep::First but the areas from 0, hence the subtraction; a step
    // before First would index outside them.
    const settings::Area& area = guide.areas[guide.guideStep - GuideStep::First];
    player.tapAt({area.areaPosX + area.areaWidth / 2, area.areaPosY + area.areaHeight / 2});
}

TEST(MainTask, ANewRoleWalksToItsPeopleAndLevelsUp) {
    Player player{Role{}};
    const int silver = player.silver();

    hub::talkTo(player, kElder);
    EXPECT_TRUE(player.sees("（可接）"));
    hub::tapTaskLink(player);
    EXPECT_EQ(pictureOf("npcIcon"), "face_npc_girl.png");
    EXPECT_EQ(pictureOf("rw_gth"), "rw_wh.png");

    hub::talkTo(player, kGirl);
    EXPECT_TRUE(player.sees("（可交）"));
    hub::tapTaskLink(player);
    EXPECT_EQ(player.text("Label_Nowexperience"), "25/50");
    player.wait(0.6);
    player.shot("completed");

    // One tap accepts the second task and one hands it in. Its experience comes on top of the 25
    // of 50 and lifts the role to level 2.
    for (int tap = 0; tap < 2; ++tap) hub::advanceTask(player);
    EXPECT_EQ(player.text("Label_rolelv"), "2");
    EXPECT_EQ(player.silver(), silver + 2 * 600);
}

TEST(MainTask, TheDialogWritesTheTaskAsItsMarkupSays) {
    Player player{Role{}};
    hub::talkTo(player, kElder);

    const auto task = MainTask{}.info();
    // The task's texts are taken from its table, so the test pins the markup around them and not
    // their wording. The cast is unchecked: the widget must be a RichText.
    EXPECT_EQ(static_cast<const RichText&>(player.widget("TalkNpcDialogWidget/words")).text(),
              "<p style=\"text-align:left;line-height:28px; margin:0px; padding:0px\">"
              "<font face=\"T1\" color=\"#00e112\">\t\t" +
                  task.text(TaskInfoColumn::TaskGetDesc) +
                  "\t\t</font>\t\t\t</p> <br/><br/><br/>  "
                  "<p style=\"text-align:left; line-height:28px; margin:0px; padding:50px; \">"
                  "<a id=\"2000\" name=\"reload\" href=\"reload\"><font face=\"T1\" color=\"#fef166\">" +
                  task.text(TaskInfoColumn::TaskName) +
                  "</font></a><a id=\"2001\"><font face=\"T1\" color=\"#FFFFFF\">（可接）</font></a></p><br/>");
}

TEST(MainTask, TheGuideLeadsThroughTheFirstTasks) {
    Player player{Player::AtLogin{"newcomer"}};
    player.enterGame();
    player.type("RoleNameTextField", "燕归人");
    player.tap("rwxz_jryx");
    player.shot("guide");

    // Stops one step short of CloseTaskBattle, because the step before it starts a battle that has
    // to be watched first. The step is asserted before each tap, since a guide out of step would
    // send the later taps astray.
    for (int step = GuideStep::First; step < GuideStep::CloseTaskBattle - 1; ++step) {
        ASSERT_EQ(g_pConfigData->guide.guideStep, step);
        if (step == 2) player.shot("guide-link");
        followGuide(player);
    }
    EXPECT_TRUE(player.sees("（可做）"));

    followGuide(player);
    battle::watch(player);
    player.shot("guide");
    for (int step = GuideStep::CloseTaskBattle; step < GuideStep::OpenChapters; ++step) {
        ASSERT_EQ(g_pConfigData->guide.guideStep, step);
        followGuide(player);
    }
    EXPECT_EQ(g_pConfigData->guide.guideStep, GuideStep::OpenChapters);
    EXPECT_EQ(player.screen(), "WorldMap.json");
}

TEST(MainTask, ALevelUpResumesTheGuideAtTheTamer) {
    Player player{Role{}.level(7).task(kRunWithTheNews)};
    g_pConfigData->guide.newbie = 1;
    // The guide is placed by hand at the step where it waits; the level-up brought by the two taps
    // must move it on.
    g_pConfigData->guide.guideStep = GuideStep::InviteTrainer;
    for (int tap = 0; tap < 2; ++tap) hub::advanceTask(player);
    ASSERT_EQ(g_pConfigData->guide.guideStep, GuideStep::TalkToTamer);

    followGuide(player);
    EXPECT_TRUE(player.sees("山里的灵兽"));
    ASSERT_EQ(g_pConfigData->guide.guideStep, GuideStep::OpenBeastCapture);
    player.shot("guide-tamer");
    followGuide(player);
    EXPECT_FALSE(player.isShown("TalkNpcDialogWidget_gb"));
}

TEST(MainTask, ATaskAboveTheRoleIsRefusedWithoutARequest) {
    Player player{Role{}.level(4).task(kHerbErrand)};
    EXPECT_EQ(pictureOf("rw_gth"), "rw_gthh.png");

    player.wire();
    hub::advanceTask(player);
    EXPECT_TRUE(player.sees("大侠，您的功力还不够，请5级再来找我吧！！！"));
    // The role is one level short, 4 against 5, and the client refuses without asking the server.
    EXPECT_EQ(player.wire().count(AcceptMTask), 0);
}

TEST(MainTask, AFailedAcceptanceCanBeTriedAgain) {
    Player player{Role{}.level(5).task(kHerbErrand)};
    player.wire().refuseNext(AcceptMTask, EXCEP_WRONG_MAIN_TASK_STATE);
    // The two faults act in turn: the first acceptance is refused, the second gets a reply cut in
    // half, which is no valid JSON. Both leave the task offered; the third tap accepts it and the
    // fourth finds it ready.
    player.wire().changeNext(AcceptMTask, [](const std::string& reply) { return reply.substr(0, reply.size() / 2); });

    for (const Status status : {Status::Offered, Status::Offered, Status::Accepted, Status::Ready}) {
        hub::advanceTask(player);
        EXPECT_EQ(MainTask{}.status(), status);
    }
}

TEST(MainTask, ThePanelLeadsToTheTownOfTheNextPerson) {
    Player player{Role{}.level(9).task(kOffToTheSecondTown)};
    // The first tap accepts the task in town 1, the second travels to the person in town 2.
    hub::advanceTask(player);
    EXPECT_EQ(pictureOf("background"), textAt(1, MapInfoColumn::Bg));

    hub::advanceTask(player);
    EXPECT_EQ(pictureOf("background"), textAt(2, MapInfoColumn::Bg));
    EXPECT_TRUE(player.sees("沈捕头"));
    EXPECT_FALSE(player.sees("陶村长"));
}

TEST(MainTask, ThePanelGoesWithTheLastTask) {
    Player player{Role{}.level(100).task(kLastTask)};
    for (int tap = 0; tap < 2; ++tap) hub::advanceTask(player);
    // No task follows the last one, so the panel and its mark have nothing to show.
    EXPECT_FALSE(player.isShown("zjm_npcPanel"));
    EXPECT_FALSE(player.isShown("rw_gth"));
}

}  // namespace
