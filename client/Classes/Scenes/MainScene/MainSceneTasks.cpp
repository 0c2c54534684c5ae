// The main task on the hub: its people, its text and links, and its requests.

#include <algorithm>

#include "client/Classes/DataStructs/MapData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/MainScene/MainScene.h"
#include "client/Classes/Scenes/MainScene/MainTask.h"
#include "client/Classes/Scenes/MainScene/MapObject.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/core/Log.h"
#include "engine/gui/RichText.h"

using namespace engine;
using Status = MainTask::Status;

namespace {

// Ids of the two links in the task's text. npcTasksClickEvent treats them alike, so the name and
// the state react the same way.
enum TaskLink { kNameLink = 2000, kStateLink = 2001 };

// Above kTownsfolkScale, so the task's people keep their enlargement and stand out from the
// townsfolk.
constexpr float kTaskNpcScale = 1;

/// The battle moves the guide on from the link that starts it.
constexpr int kStartTaskBattleStep = GuideStep::CloseTaskBattle - 1;

/// Where the guide goes on when the hub finds it among the steps of another screen.
constexpr struct {
    // Both ends belong to the range.
    int first;
    int last;
    // Need not be one of the range's ends: AttackStageEnemy to UseBox goes on at OpenBag.
    int resumeAt;
} kGuideRollbacks[] = {
    {GuideStep::OpenWorldMap, GuideStep::EnterStage, GuideStep::OpenWorldMap},
    {GuideStep::AttackStageEnemy, GuideStep::UseBox, GuideStep::OpenBag},
    {GuideStep::CloseBag, GuideStep::WearEquipment, GuideStep::OpenRoleForEquipment},
    {GuideStep::OpenRoleForMeridians, GuideStep::StrengthenMeridian, GuideStep::OpenRoleForMeridians},
    {GuideStep::TalkToTamer, GuideStep::CloseBeastCapture, GuideStep::TalkToTamer},
    {GuideStep::OpenBeasts, GuideStep::SendBeastToWar, GuideStep::OpenBeasts},
    {GuideStep::OpenTaoHeart, GuideStep::RaiseRealm, GuideStep::OpenTaoHeart},
    {GuideStep::OpenSkills, GuideStep::StudySkill, GuideStep::OpenSkills},
};

/// The kinds of money that a hand-in pays, with the parameter of its reply that holds each.
constexpr std::pair<EMONEY, int> kRewardParams[] = {
    {EMONEY::Silver, 3}, {EMONEY::InnerForce, 5}, {EMONEY::TaoPoints, 6}, {EMONEY::Exp, 4}};

// Builds the story paragraph and, below it, the task's name and state as two links. The arguments
// have to follow the order of the placeholders: colour and story, then link id, colour and name,
// then link id and state.
std::string getNpcDesAndTaskInfoString(Color descColor, const std::string& description, Color linkColor,
                                       const std::string& taskName, const char* stateText) {
    return format(
        "<p style=\"text-align:left;line-height:28px; margin:0px; padding:0px\">"
        "<font face=\"T1\" color=\"%s\">\t\t%s\t\t</font>\t\t\t</p>"
        " <br/><br/><br/>  <p style=\"text-align:left; line-height:28px; margin:0px; padding:50px; \">"
        "<a id=\"%d\" name=\"reload\" href=\"reload\"><font face=\"T1\" color=\"%s\">%s</font></a>"
        "<a id=\"%d\"><font face=\"T1\" color=\"#FFFFFF\">%s</font></a></p><br/>",
        KelUtilities::toHtmlColor(descColor).c_str(), description.c_str(), kNameLink,
        KelUtilities::toHtmlColor(linkColor).c_str(), taskName.c_str(), kStateLink, stateText);
}

/// Null when there is nothing to say of the task.
const char* stateText(const MainTask& task) {
    // An offered task has two texts, depending on whether the role's level is high enough. Null
    // for other states tells showTaskText to leave the NPC's own words.
    switch (task.status()) {
        case Status::Offered: return task.isAboveRole() ? "（等级不足）" : "（可接）";
        case Status::Accepted: return "（可做）";
        case Status::Ready: return "（可交）";
        default: return nullptr;
    }
}

}  // namespace

// Brings the task button up to date. A finished task hides the button and its mark; an unfinished
// one without a mark, or no task, leaves everything as it was.
void MainScene::updataTaskStatus() {
    const MainTask task;
    const std::string mark = task.mark();
    const bool finished = task.status() == Status::Finished;
    if (!finished && (!task.exists() || mark.empty())) return;

    widget("zjm_npcPanel").setVisible(!finished);
    image("rw_gth").setVisible(!finished);
    // Skipped for a finished task, which can reach this point with an empty mark.
    if (!finished) image("rw_gth").setPicture(mark);
    if (const auto npc = rowAt<NpcInfoColumn>(task.npc())) image("npcIcon").setPicture(npc.text(NpcInfoColumn::Image));
}

// Adds the giver and the taker of the task where the map lists them as taskOnly figures. It only
// adds, so removeMainTaskNpc has to run first, or the figures would stand twice.
void MainScene::updateMainTaskNpc(int mapId) {
    const MainTask task;
    if (!task.exists()) return;

    std::vector<MapObject> people;
    for (const MapObject& object : mapObjectsOf(mapId)) {
        if (!object.taskOnly || object.type != MapObject::Type::Figure) continue;
        // One test for both parts, so a person who is giver and taker at once is not added twice
        // for it.
        if (object.npcId == task.giver() || object.npcId == task.taker()) people.push_back(object);
    }
    std::vector<std::string> models;
    for (const MapObject& object : people) models.push_back(figureModelOf(object.npcId));
    // As with the townsfolk, the models are prepared together before the first figure is created.
    KelUtilities::prepareArmatures(models);

    for (const MapObject& object : people) {
        if (auto figure = addNpcFigure(object.npcId, object.position, kTaskNpcScale)) m_taskFigures.push_back(figure);
    }
}

void MainScene::removeMainTaskNpc() {
    for (const Ref<Node>& figure : std::exchange(m_taskFigures, {})) figure->remove();
}

// To be called after a change of the task. The figures are rebuilt, since their marks are fixed at
// creation, and then the button is updated.
void MainScene::onUpdateNpcStatus() {
    removeMainTaskNpc();
    updateMainTaskNpc(m_nMapId);
    updataTaskStatus();
}

void MainScene::showTaskText(RichText& words, int npcId) {
    const MainTask task;
    const char* state = stateText(task);
    // In these cases the dialog keeps the talk it was created with.
    if (!task.exists() || !state || npcId != task.npc()) return;

    const auto info = task.info();
    // The closing text belongs to a task ready to be handed in; the offered and accepted states
    // share the opening one.
    const auto story = task.status() == Status::Ready ? TaskInfoColumn::TaskCompleteDesc : TaskInfoColumn::TaskGetDesc;
    words.setText(getNpcDesAndTaskInfoString(TextColor::Green, info.text(story), TextColor::Gold,
                                             info.text(TaskInfoColumn::TaskName), state));
    words.onLink({this, &MainScene::npcTasksClickEvent});
}

void MainScene::npcTasksClickEvent(int linkId) {
    if (linkId != kNameLink && linkId != kStateLink) return;

    const settings::Guide& guide = g_pConfigData->guide;
    // During the first tasks the guide decides when the link works; until it waits for the link, a
    // press does nothing and the dialog stays open.
    if (guide.newbie && guide.guideStep <= GuideStep::LastOfFirstTasks) {
        if (!guideAwaitsTaskLink()) return;
        // At the step that starts the battle the guide is left alone here, because the battle
        // moves it on.
        if (guide.guideStep != kStartTaskBattleStep) doNewBieGuideAStep(false, GuideStep::Current);
    }

    // The link's meaning follows from the task's state: accept, pursue or hand in.
    switch (const MainTask task; task.status()) {
        case Status::Offered: acceptTask(); break;
        case Status::Accepted: pursueTask(); break;
        case Status::Ready: ask({CommitMTask, task.id()}); break;
        default: break;
    }
    // Comes last, after the press has been dealt with, since the link pressed belongs to this
    // dialog.
    npcDialogCloseEvent();
}

void MainScene::acceptTask() {
    const MainTask task;
    // Refused on the client with a sound and the level needed, before any request is sent.
    if (task.isAboveRole()) {
        Sound::playEffect(g_pConfigData->songs.failure);
        return ShowExcepMessage(format("大侠，您的功力还不够，请%d级再来找我吧！！！", task.level()));
    }
    // The local state moves ahead of the server's reply. A task with a goal of 0 has nothing to
    // pursue and is ready at once; onTaskAccepted later sets what the server says.
    if (task.exists()) task.setStatus(task.goal() == 0 ? Status::Ready : Status::Accepted);
    ask({AcceptMTask, task.id()});
}

// Goes on with an accepted task in one of three ways: a goal already reached makes it ready, a
// task without a battle is reported to the server directly, and a battle task opens the battle.
void MainScene::pursueTask() {
    const MainTask task;
    if (!task.exists()) return;
    if (task.isGoalReached()) return task.setStatus(Status::Ready);
    if (!task.isBattle()) return ask({CommitMTaskObj, task.id()});

    // Registered before the battle starts, so that the win is reported through updateMainTask,
    // which then ends the registration.
    notifications().addObserver({this, &MainScene::updateMainTask}, BattleScene::kMainTaskWon);
    make<BattleScene>(task.encounter(), BattleScene::FightMode::Encounter, BattleScene::Origin::MainTask)
        ->runThisScene();
}

void MainScene::updateMainTask() {
    ask({CommitMTaskObj, MainTask{}.id()});
    notifications().removeObserver(this, BattleScene::kMainTaskWon);
}

void MainScene::onTaskAccepted(const ResponseData& reply) {
    // An empty first parameter means there is no task to apply, so the state stays and no sound is
    // played.
    if (reply.getParam(1).empty()) return;

    // The instance is temporary, but the state it sets is shared: the next line reads it through
    // instances of its own.
    MainTask{}.set(reply.number(1), reply.number(2));
    onUpdateNpcStatus();
    Sound::playEffect(g_pConfigData->songs.task);
}

void MainScene::onTaskProgress(const ResponseData& reply) {
    // Comes before the check below, so the battle hears of the reply even if it carries no task.
    BattleScene::reportCommitted();
    if (reply.getParam(1).empty()) return;

    const MainTask task;
    task.set(reply.number(1), reply.number(2));
    // The count follows the id and the status, so that it is stored for the task just set.
    task.setCount(reply.number(3));
    onUpdateNpcStatus();
}

// Replaces the finished task with the next one, pays the reward, moves to the next giver's map if
// needed and requests the task list.
void MainScene::onTaskHandedIn(const ResponseData& reply) {
    if (reply.getParam(1).empty()) return;

    const MainTask next;
    next.set(reply.number(1), reply.number(2));
    // The counts belong to the task handed in and must not carry over to the next.
    next.resetCounts();
    Sound::playEffect(g_pConfigData->songs.task);
    playParticleAndAction("TaskCompleted.plist", "TaskCompleted.png",
                          {this, &MainScene::onPlayPaticleAndActionCompleted});

    if (CGamerRole role; role.setID(getRoleID())) {
        // A negative amount is taken as 0, so a hand-in cannot lower what the role holds.
        for (const auto& [kind, n] : kRewardParams) role.addMoney(kind, std::max(reply.number(n), 0));
    }
    // After the payment, so that the panel shows the new amounts.
    loadRolePanel();

    // Without a next task the player returns to the first town. The map is rebuilt only if it
    // differs from the current one.
    if (const int mapId = next.exists() ? g_getMapId(next.giver()) : kFirstTown; mapId != m_nMapId) switchMap(mapId);
    // Needed even after a switch, which places the people but does not update the task button.
    onUpdateNpcStatus();
    ask({GetMTaskList, next.id()});
}

// Moves the guide back to a step the hub can show, for when it was left among another screen's
// steps. A step in none of the ranges stays as it is, and a player no longer guided is not
// touched.
void MainScene::rollbackNewBieGuideStep() {
    settings::Guide& guide = g_pConfigData->guide;
    if (!guide.newbie) return;

    const auto* range = std::ranges::find_if(kGuideRollbacks, [&](const auto& steps) {
        return steps.first <= guide.guideStep && guide.guideStep <= steps.last;
    });
    // A guide found at EnterStage, for example, goes back to OpenWorldMap, since the hub is where
    // that part begins.
    if (range != std::end(kGuideRollbacks)) guide.guideStep = range->resumeAt;
    KelControls::writeConfigData();
}
