// The town on the hub: building and switching maps, walking to an NPC, and its dialog.

#include "client/Classes/AppDelegate.h"
#include "client/Classes/DataStructs/MapData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Scenes/MainScene/MainScene.h"
#include "client/Classes/Scenes/MainScene/MainTask.h"
#include "client/Classes/Scenes/MainScene/MapObject.h"
#include "client/Classes/Scenes/MainScene/TalkNpcDialogWidget.h"
#include "client/Classes/Widgets/ArmaturePlus.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace KelUtilities;

namespace {

/// Undoes the enlargement of every figure, so that the townsfolk stand behind the player and the task's people.
constexpr float kTownsfolkScale = 0.75757f;
// Map buttons lie on the UI layer at this depth, whereas the figures are children of the scene's
// own widget.
constexpr int kMapButtonZ = 30;
// An NPC row holds this many pairs of function and parameter; functionsOf walks them.
constexpr int kFunctionsOfNpc = 5;

/// In design units a second.
constexpr float kWalkingSpeed = 600;
// Time between the opening of an NPC's dialog and the onDelaySetWaiting notification.
constexpr int kRestAfterTalkMs = 500;
// Posted by armatureReleaseEvent or walkTo with the NPC's id as text. The name has to match the
// one under which the handler is registered.
constexpr char kArrivedAtNpc[] = "MainScene::onPopupNpcAndTaskDialog";

// A row handle tests false when the table has no such id, so this is the check to make before
// reading a map's columns.
bool mapExists(int mapId) {
    return static_cast<bool>(rowAt<MapInfoColumn>(mapId));
}

/// Null unless the main task leads to that NPC.
Ref<Widget> createTaskMark(int npcId) {
    // MainTask is a view of the current task, so the answer holds for the moment of the call. A
    // mark made earlier does not follow the task; onUpdateNpcStatus recreates the task's people
    // for that reason.
    const MainTask task;
    if (!task.exists() || npcId != task.npc() || task.mark().empty()) return nullptr;
    return make<ImageView>(task.mark());
}

/// Null below the first VIP level.
Ref<Widget> createVipBadge(int vipLevel) {
    // The check also keeps zero and negative levels out of the file name below, which is built
    // from the level: 3 gives lb_vip03.png.
    if (vipLevel <= 0) return nullptr;
    auto badge = make<ImageView>("lb_vip.png");
    auto& number = badge->add<ImageView>(format("lb_vip%02d.png", vipLevel));
    number.setAnchor({0.7f, 0.5f});
    // The number sits on the badge's lower right corner, with its anchor at 0.7 of its width, so
    // the greater part of it overlaps the badge.
    number.setPosition({badge->size().width, 0});
    return badge;
}

// Gathers the row's function and parameter pairs for the dialog.
TalkNpcDialogWidget::Functions functionsOf(Row<NpcInfoColumn> npc) {
    TalkNpcDialogWidget::Functions functions;
    for (int n = 0; n < kFunctionsOfNpc; ++n) {
        // The columns alternate between function and parameter, hence the step of two: n = 0 reads
        // Function1 and Param1, n = 4 reads the columns eight places further on. Inserting a
        // column between them would break this arithmetic.
        functions.emplace(npc.number(NpcInfoColumn::Function1 + 2 * n), npc.number(NpcInfoColumn::Param1 + 2 * n));
    }
    return functions;
}

// False for an id without a row, so callers need not check it first.
bool offersBeastCapture(int npcId) {
    const auto npc = rowAt<NpcInfoColumn>(npcId);
    return npc && TalkNpcDialogWidget::hasBeastCapture(functionsOf(npc));
}

}  // namespace

// Building

void MainScene::updateMapAndNpcUI(int mapId) {
    // An id without a row makes the first town the current map, both here and in the player's
    // record, and the method then returns before drawing. Callers that go on to use the map should
    // therefore read m_nMapId and not their own argument.
    m_nMapId = mapExists(mapId) ? mapId : kFirstTown;
    AppDelegate::instance()->player()->setMapID(m_nMapId);
    if (!mapExists(mapId)) return;

    image("background").setPicture(textAt(mapId, MapInfoColumn::Bg));
    // Decorations are kept apart from m_mapNodes, so removeMapAndNpcUI has to take them down
    // separately.
    m_decorations.add(mapId, widget("zjm_Panel"), getUILayer());
    addMapObjects();
}

// Works in two passes: the first collects the models of the figures to come, so that they are
// prepared together, and the second creates the figures and buttons. Objects marked taskOnly are
// left to updateMainTaskNpc.
void MainScene::addMapObjects() {
    const std::vector<MapObject> objects = mapObjectsOf(m_nMapId);
    std::vector<std::string> models;
    for (const MapObject& object : objects) {
        if (!object.taskOnly && object.type == MapObject::Type::Figure) models.push_back(figureModelOf(object.npcId));
    }
    // Has to come before the second pass, which creates figures from these models.
    prepareArmatures(models);

    for (const MapObject& object : objects) {
        if (object.taskOnly) continue;
        if (object.type == MapObject::Type::Button) addMapButton(object.npcId, object.position);
        if (object.type != MapObject::Type::Figure) continue;

        // The role is listed among the map's objects under the reserved id kRole, and its position
        // there is where the player starts on this map.
        if (object.npcId == MapObject::kRole) {
            addRoleFigure(object.position);
        } else if (auto figure = addNpcFigure(object.npcId, object.position, kTownsfolkScale)) {
            // A figure that could not be created is skipped, so the list holds no null entries for
            // removeMapAndNpcUI to trip over.
            m_mapNodes.push_back(figure);
        }
    }
}

// The role's model comes from the player's data and an NPC's from its table row. Both the
// preparation and the creation of figures go through here, so they agree on the model.
std::string MainScene::figureModelOf(int npcId) const {
    return npcId == MapObject::kRole ? getRoleModelFromExternID(getRoleID()) : textAt(npcId, NpcInfoColumn::Animation1);
}

// Creates a figure and puts it on the scene, but does not record it: the caller keeps the result
// in m_mapNodes or m_taskFigures, depending on when it is to be removed. The NPC's id travels as
// the tag, which armatureReleaseEvent reads back. Returns null, with nothing added, when creation
// fails.
Ref<RolePanel> MainScene::addNpcFigure(int npcId, Vec2 position, float scale) {
    const Ref<RolePanel> figure = ArmaturePlus::create(MapFigure{.model = figureModelOf(npcId),
                                                                 .position = position,
                                                                 .tag = npcId,
                                                                 .name = textAt(npcId, NpcInfoColumn::Name),
                                                                 .onRelease = {this, &MainScene::armatureReleaseEvent},
                                                                 .mark = createTaskMark(npcId),
                                                                 .scale = scale});
    if (figure) getWidget().addChild(figure);
    return figure;
}

// Unlike an NPC, the role gets no release handler and no task mark; the mark's place is taken by
// the VIP badge, which is null at level 0.
void MainScene::addRoleFigure(Vec2 position) {
    const int vipLevel = CVipu_U{getRoleID()}.level();
    m_pRolePanel = ArmaturePlus::create(MapFigure{.model = figureModelOf(MapObject::kRole),
                                                  .position = position,
                                                  .tag = MapObject::kRole,
                                                  .name = RichText::escape(getRoleName()),
                                                  .mark = createVipBadge(vipLevel),
                                                  .goldenName = vipLevel > 0});
    if (!m_pRolePanel) return;
    // The role stands close to whom it talks to, and its weapon must not catch the touches meant for the people
    // beside it.
    m_pRolePanel->figure().setTouchable(false);
    // m_pRolePanel serves the walking code, while this entry lets removeMapAndNpcUI take the role
    // away together with the townsfolk.
    m_mapNodes.emplace_back(&getWidget().addChild(m_pRolePanel));
}

// For a map object that opens a function directly, without a walk or a dialog. The first function
// of the NPC's row is the one used.
void MainScene::addMapButton(int npcId, Vec2 position) {
    const auto npc = rowAt<NpcInfoColumn>(npcId);
    if (!npc) return;

    auto button = make<Button>(npc.text(NpcInfoColumn::Buttonimage), npc.text(NpcInfoColumn::ButtonimageP));
    // The function and its parameter are packed into one tag, so the release handler can open the
    // function from the sender alone and needs nothing from the scene.
    button->setTag(TalkNpcDialogWidget::tagOf(npc.number(NpcInfoColumn::Function1), npc.number(NpcInfoColumn::Param1)));
    button->setPosition(autoPoint(position));
    autoScale(*button);
    button->onRelease([](Widget& sender) { TalkNpcDialogWidget::openFunction(sender.tag()); });
    m_mapNodes.emplace_back(&getUILayer().addChild(button, kMapButtonZ));
}

// Takes down what updateMapAndNpcUI built. The task's people are held in m_taskFigures and stay.
void MainScene::removeMapAndNpcUI() {
    m_decorations.remove();
    // The exchange empties the member before the first node is removed, so the scene no longer
    // lists nodes that are on their way out.
    for (const Ref<Node>& node : std::exchange(m_mapNodes, {})) node->remove();
    // The role's panel was among the nodes just removed. Null here is what makes
    // armatureReleaseEvent and onRoleModelSequenceCompleted leave the role alone.
    m_pRolePanel = nullptr;
}

// Rebuilds the current town in place. It does nothing while m_bFirstEnter is set or if the current
// map has no row.
void MainScene::onUpdateMapAndNpcUI() {
    if (m_bFirstEnter || !mapExists(m_nMapId)) return;
    removeMapAndNpcUI();
    updateMapAndNpcUI(m_nMapId);
}

// Answers the choice made on the world map; zjm_ysjbjEvent registers it just before that scene
// opens, and a successful switch ends the registration.
void MainScene::mapSwitchEvent(const std::string& mapIdText) {
    const int mapId = StringToInt(mapIdText);
    if (!mapExists(mapId)) return;
    switchMap(mapId);
    notifications().removeObserver(this, "MainScene::mapSwitchEvent");
}

// Both groups of figures leave before the new map is built, since the builders only add to their
// lists.
void MainScene::switchMap(int mapId) {
    removeMapAndNpcUI();
    removeMainTaskNpc();
    updateMapAndNpcUI(mapId);
    // Uses m_nMapId, not the argument, because updateMapAndNpcUI may have replaced an unknown id.
    updateMainTaskNpc(m_nMapId);
}

// Walking

void MainScene::armatureReleaseEvent(KelArmature& npc) {
    // The touched figure answers even when the role is busy or absent and no walk follows.
    npc.getArmature().play(kIdleMovement);
    if (m_actionStatus == BUSY || !m_pRolePanel) return;

    // The touch reports the armature, but positions and depth belong to the panel two levels above
    // it.
    const Node& npcPanel = *npc.parent()->parent();
    // Figures are drawn facing left.
    const float side = m_pRolePanel->position().x < npcPanel.position().x ? -1 : 1;
    KelArmature& role = m_pRolePanel->figure();
    // The sign mirrors the role to face the NPC. The height's scale is carried over unchanged.
    role.setScale({side * kFigureEnlargement * windowFactors().x, role.scale().y});

    // The role stops one figure's width away, on the side it comes from. With factors of 1, a role
    // at x = 200, an NPC at 500 and a width of 100, side is -1 and the place is x = 400.
    const Vec2 place = npcPanel.position() + Vec2{side * npc.size().width * windowFactors().y, 0};
    // Already there: the arrival is announced at once, without a walk of no length and without
    // going BUSY.
    if (place == m_pRolePanel->position()) {
        return notifications().postNotification(kArrivedAtNpc, IntToString(npc.getTag()));
    }
    // Takes the NPC's depth, so that the role is layered with the person it walks to.
    m_pRolePanel->setZ(npcPanel.z());
    walkTo(place, npc.getTag());
}

// Runs two things side by side: the movement, which ends in the waiting pose, and a delayed
// notification that opens the dialog. Both last the same number of seconds.
void MainScene::walkTo(Vec2 place, int npcId) {
    // The speed is scaled with the window as well. At a factor of 1, a distance of 300 takes 0.5
    // seconds and the notification is delayed by 500 ms.
    const float seconds = glm::distance(place, m_pRolePanel->position()) / (kWalkingSpeed * windowFactors().y);
    // While this is set, armatureReleaseEvent starts no second walk.
    m_actionStatus = BUSY;
    m_pRolePanel->figure().getArmature().play("MoveForward");
    m_pRolePanel->run(
        act::sequence(act::moveTo(seconds, place), act::call({this, &MainScene::onRoleModelSequenceCompleted})));
    notifications().postNotificationDelay(kArrivedAtNpc, IntToString(npcId), static_cast<int>(seconds * 1000));
}

void MainScene::onRoleModelSequenceCompleted() {
    // The map may have been taken down since the walk began, which leaves no role to animate.
    if (m_pRolePanel) m_pRolePanel->figure().getArmature().play("Waiting");
}

// Talking

void MainScene::onPopupNpcAndTaskDialog(const std::string& npcIdText) {
    const int npcId = StringToInt(npcIdText);
    openNpcDialog(npcId);
    notifications().postNotificationDelay("MainScene::onDelaySetWaiting", {}, kRestAfterTalkMs);
    // In another's dialog the step would point at nothing, with no way out.
    if (offersBeastCapture(npcId)) doNewBieGuideAStep(false, GuideStep::OpenBeastCapture);
}

void MainScene::zjm_npcPanelPushDownEvent() {
    widget("npc_zz").setVisible(true);
}

void MainScene::zjm_npcPanelReleaseEvent() {
    // Past the first tasks the button still opens the dialog but no longer moves the guide.
    if (g_pConfigData->guide.guideStep <= GuideStep::LastOfFirstTasks) doNewBieGuideAStep(false, GuideStep::Current);
    showNpcPanel();
}

// Brings the player straight to the NPC of the main task, without a walk, changing the map first
// if that NPC lives elsewhere.
void MainScene::showNpcPanel() {
    widget("npc_zz").setVisible(false);
    const MainTask task;
    if (!task.exists()) return;

    if (const int mapId = g_getMapId(task.npc()); mapId != m_nMapId) switchMap(mapId);
    openNpcDialog(task.npc());
}

void MainScene::openNpcDialog(int npcId) {
    const auto npc = rowAt<NpcInfoColumn>(npcId);
    if (!npc) return;

    // m_pNpcDialog holds a single dialog, so an earlier one has to go before it is overwritten.
    npcDialogCloseEvent();
    const auto dialog = TalkNpcDialogWidget::create(npc.text(NpcInfoColumn::Image), npc.text(NpcInfoColumn::Name),
                                                    npc.text(NpcInfoColumn::Selftalk), functionsOf(npc));
    dialog->onRelease({this, &MainScene::npcDialogCloseEvent});
    notifications().addObserver({this, &MainScene::npcDialogSelfCloseEvent}, TalkNpcDialogWidget::kCloseNotification);
    // Replaces the NPC's own talk with the task's text if the task leads to this NPC; otherwise
    // the talk stays.
    showTaskText(dialog->words(), npcId);
    m_pNpcDialog = &getUILayer().addChild(dialog);
}

void MainScene::npcDialogCloseEvent() {
    // Emptying the member first makes a second call harmless, and the local reference holds the
    // dialog until its removal is done.
    if (const Ref<Widget> dialog = std::exchange(m_pNpcDialog, nullptr)) dialog->remove();
}

void MainScene::npcDialogSelfCloseEvent() {
    npcDialogCloseEvent();
    notifications().removeObserver(this, TalkNpcDialogWidget::kCloseNotification);
}
