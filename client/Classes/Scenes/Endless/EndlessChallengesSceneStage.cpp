// The moving picture of the endless challenge: the ground, the role's walk and attack, and the change of stage.

#include <algorithm>
#include <cmath>

#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Scenes/Endless/EndlessChallengesScene.h"
#include "client/Classes/Scenes/Endless/EndlessGround.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/Classes/Widgets/ArmaturePlus.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace KelUtilities;
using namespace EndlessGround;

namespace {

constexpr int kBelowLayoutZ = -1;
enum GroundZ { kBackgroundZ = -1, kHorizonZ, kCloudZ, kStageZ };
/// On the stage layer, where the later and so farther monsters are drawn first.
enum StageZ { kNextStageZ = 10, kOverlayZ = 15, kFirstMonsterZ = 30, kRoleZ = 40 };

constexpr float kMiddleX = 640;
constexpr float kGroundScale = 1.308f;
constexpr std::uint8_t kOverlayOpacity = 180;
constexpr Vec2 kOverlayPoint{-640, 0};
constexpr Vec2 kCloudLayerPoint{0, 430};
constexpr Vec2 kCloudPoints[] = {{640, 320}, {640, 250}, {340, 350}, {940, 310},
                                 {620, 300}, {620, 230}, {360, 370}, {920, 330}};

constexpr float kDriftSeconds = 30;
constexpr Vec2 kAtFoot{0.5f, 0};

/// What stands beside the way on each tile of the ground, from back to front.
constexpr struct {
    const char* picture;
    Vec2 foot;
} kScenery[] = {
    {"endless_pine.png", {-20, 1330}}, {"endless_rock.png", {760, 1290}},  {"endless_blossom.png", {1230, 1240}},
    {"endless_bush.png", {330, 1180}}, {"endless_lantern.png", {60, 480}}, {"endless_rock.png", {1270, 440}},
    {"endless_bush.png", {1250, 350}}, {"endless_bush.png", {430, 440}},   {"endless_blossom.png", {-70, 330}},
};

constexpr float kPauseAfterWalk = 0.5f;
constexpr float kPauseAfterPop = 0.3f;
constexpr float kScrollSeconds = 8;
constexpr float kPauseAfterScroll = 0.2f;

/// The point is in design units.
ImageView& addPicture(Node& layer, const char* file, Vec2 point, float scale = 1) {
    ImageView& picture = layer.add<ImageView>(file);
    picture.setPosition(autoPoint(point));
    autoScale(picture, scale);
    return picture;
}

void addScenery(Node& background, float tileBottom) {
    for (const auto& [picture, foot] : kScenery) {
        ImageView& prop = addPicture(background, picture, foot + Vec2{0, tileBottom});
        // Anchored at its foot, a prop stays on its point of the ground when it is stood upright.
        prop.setAnchor(kAtFoot);
        standUpright(prop);
    }
}

void clear(std::vector<Ref<EndlessMonster>>& monsters) {
    for (const auto& monster : std::exchange(monsters, {})) monster->remove();
}

int shownCount(const std::vector<EndlessMonster::Record>& monsters) {
    // Positions index the table of kMonsters points in monsterPoint, so records beyond that number
    // get no figure.
    return static_cast<int>(std::min<std::size_t>(monsters.size(), kMonsters));
}

}  // namespace

void EndlessChallengesScene::buildStageView() {
    Node& ground = getUILayer().addChild(make<Node>(), kBelowLayoutZ);
    // The ground is tilted as a whole; its children that should face the window tilt back by the
    // same angle with standUpright.
    layBack(ground);
    // These stay outside the tilted ground, since addTouchArea places them by the area seen on the
    // window.
    m_touchAreas = &getUILayer().addChild(make<Node>(), kBelowLayoutZ);

    m_backgroundLayer = &ground.addChild(make<Node>(), kBackgroundZ);
    Size tile;
    // Two equal tiles, one above the other: a scroll by one tile height ends on the same picture,
    // and finishStageChange can jump back to the start unnoticed.
    for (const float y : {0.0f, kTileHeight}) {
        ImageView& picture = addPicture(*m_backgroundLayer, "endlessBg.jpg", {kMiddleX, y}, kGroundScale);
        picture.setAnchor(kAtFoot);
        tile = picture.size();
    }
    // The farther ones first, so that the nearer ones cover them.
    for (const float y : {kTileHeight, 0.0f}) addScenery(*m_backgroundLayer, y);

    // What stands upright at the ground's origin lies flat on the window.
    Node& horizon = ground.addChild(make<Node>(), kHorizonZ);
    standUpright(horizon);
    addPicture(horizon, "endlessHorizon.png", {kMiddleX, kLayoutSize.height}).setAnchor({0.5f, 1});

    m_cloudLayer = &ground.addChild(make<Node>(), kCloudZ);
    m_cloudLayer->setPosition(autoPoint(kCloudLayerPoint));
    standUpright(*m_cloudLayer);
    for (const Vec2& point : kCloudPoints) addPicture(*m_cloudLayer, "cloud.png", point);
    startClouds();

    m_stageLayer = &ground.addChild(make<Node>(), kStageZ);
    // It lies on the ground, over the stage's own picture of it.
    Panel& overlay =
        m_stageLayer->addChild(make<Panel>(autoSize(tile.width * kGroundScale, tile.height * kGroundScale)), kOverlayZ);
    overlay.setName("poisonShade");
    overlay.setPosition(autoPoint(kOverlayPoint));
    overlay.setBackgroundColor({0, 0, 0}, kOverlayOpacity);
    overlay.setVisible(false);
    m_overlay = &overlay;
}

void EndlessChallengesScene::startClouds() {
    m_cloudLayer->run(
        act::forever(act::liquid(kDriftSeconds, /*columns*/ 12, /*rows*/ 10, /*waves*/ 4, /*amplitude*/ 20)));
}

void EndlessChallengesScene::updateArmaturePanels() {
    clear(m_pMonsterWidgets);
    m_touchAreas->removeChildren();

    // -1 means that none is beaten, which addRoleModel has to tell apart from a victory over
    // position 0.
    int lastDefeated = -1;
    for (int position = 0; position < shownCount(m_pInfoData.monsters); ++position) {
        const auto& record = m_pInfoData.monsters[position];
        const auto monster = make<EndlessMonster>(
            record, position, [this, position] { onMonsterPush(position); },
            [this, position] { onMonsterRelease(position); });
        m_stageLayer->addChild(monster, kFirstMonsterZ - position);
        m_pMonsterWidgets.push_back(monster);
        addTouchArea(position);
        // The highest beaten position wins, even if earlier monsters were passed by: beaten 0 and
        // 2 give 2.
        if (record.killed != 0) lastDefeated = position;
    }

    addRoleModel(lastDefeated);
    m_target = m_lastDefeated = std::max(lastDefeated, 0);
}

// A figure's own correction for the tilt is a rough one, which misses its head.
void EndlessChallengesScene::addTouchArea(int position) {
    const Rect seen = m_pMonsterWidgets[position]->seenArea();
    Panel& area = m_touchAreas->add<Panel>(seen.size);
    area.setName(format("Monster%d", position + 1));
    area.setPosition(seen.origin);
    area.onPush([this, position] { onMonsterPush(position); });
    area.onTap([this, position] { onMonsterRelease(position); });
    area.onCancel([this, position] { onMonsterRelease(position); });
}

// The role

void EndlessChallengesScene::addRoleModel(int lastDefeated) {
    // m_roleLayer is null from here until a new figure exists. If none can be made it stays null,
    // and the walk, the schedule and the change of stage check for that.
    if (const Ref<Node> old = std::exchange(m_roleLayer, nullptr)) old->remove();
    const auto panel = ArmaturePlus::create(MapFigure{.model = getRoleModelFromExternID(getRoleID()),
                                                      .name = RichText::escape(getRoleName()),
                                                      .goldenName = getVipLv() >= 1});
    if (!panel) return;

    m_roleFigure = &panel->figure();
    m_roleFigure->setTouchable(false);
    m_roleLayer = &m_stageLayer->addChild(make<Node>(), kRoleZ);
    m_roleLayer->addChild(panel);
    standUpright(*m_roleLayer);

    const bool hasSetOut = lastDefeated >= 0;
    m_lastRolePosition =
        hasSetOut ? spotBeyond(lastDefeated, m_pMonsterWidgets[lastDefeated]->panelSize().width) : entrance();
    m_roleLayer->setPosition(m_lastRolePosition);
    faceRole(hasSetOut && facing(lastDefeated) < 0 ? Direction::Left : Direction::Right);
}

void EndlessChallengesScene::faceRole(Direction direction) {
    m_direction = direction;
    // Unmirrored the figure faces left; -1 mirrors it for the way right.
    m_roleFigure->setScale(autoPoint(direction == Direction::Left ? 1 : -1, 1) * kFigureEnlargement);
}

void EndlessChallengesScene::updateRoleStatusSchedule() {
    if (!m_roleLayer) return;

    const Vec2 now = m_roleLayer->position();
    // The direction is read from the change in x since the last call: 300 to 310 is a step of 10
    // to the right. std::exchange stores the new place for the next call.
    const float step = now.x - std::exchange(m_lastRolePosition, now).x;
    if (step == 0) {
        // An attack is left to play on. Standing is noted below so that the waiting movement
        // starts once and not at each call.
        if (m_direction == Direction::Standing || m_isAttacking) return;
        m_direction = Direction::Standing;
        return m_roleFigure->getArmature().play("Waiting");
    }

    const Direction direction = step < 0 ? Direction::Left : Direction::Right;
    // After standing, too, the direction differs, so setting out starts the walking movement. The
    // target is looked at from the next call on.
    if (direction != m_direction) {
        faceRole(direction);
        m_roleFigure->getArmature().play("MoveForward");
    } else if (!m_isAttacking && hasReachedTarget()) {
        attackTarget();
    }
}

bool EndlessChallengesScene::hasReachedTarget() const {
    const bool goesLeft = m_direction == Direction::Left;
    // The target must lie on the stretch being walked: on the lower row the role goes right, on
    // the upper row left.
    if (!recordAt(m_target) || goesLeft != (facing(m_target) < 0)) return false;

    const Size panel = m_pMonsterWidgets[m_target]->panelSize();
    // With a panel of 200 by 300, the role strikes within 200 and 300 going left, but within 100
    // and 150 going right.
    const float reach = goesLeft ? 1 : 0.5f;
    const Vec2 distance = glm::abs(m_lastRolePosition - monsterPoint(m_target));
    return distance.x <= panel.width * reach && distance.y <= panel.height * reach;
}

void EndlessChallengesScene::attackTarget() {
    // Set first, because the schedule would otherwise be free to begin another attack. The
    // notification clears it.
    m_isAttacking = true;
    m_roleFigure->getArmature().play("Attacking", Loop::Once);
    m_pMonsterWidgets[m_target]->strikeDown();
    Controls::playEffect();
    notifications().postNotificationDelay(kAttackCompleted, {}, 0);
}

void EndlessChallengesScene::movingRole(int position) {
    // With nobody to walk or no figure to walk to, the screen must be freed here, as the sequence
    // below that does so would not run.
    if (!m_roleLayer || !recordAt(position) || m_isChangingStage) return becomeReady();

    // Has to be worked out before the next line overwrites m_lastDefeated, from which the walk is
    // counted.
    const float seconds = walkSeconds(m_lastDefeated, position);
    m_target = m_lastDefeated = position;
    const Route route = routeBeyond(m_roleLayer->position(), position, m_pMonsterWidgets[position]->panelSize().width);
    // The reward pops once the role has passed the monster and paused. The last call waits out the
    // pop before it frees the screen.
    m_roleLayer->run(act::sequence(act::splineThrough(seconds, route), act::delay(kPauseAfterWalk),
                                   act::call({this, &EndlessChallengesScene::popReward}),
                                   act::delay(EndlessMonster::kPopSeconds + kPauseAfterPop),
                                   act::call({this, &EndlessChallengesScene::onRewardPopped})));
}

void EndlessChallengesScene::popReward() {
    if (!recordAt(m_target)) return;
    // A slow frame can carry the role right past its target.
    if (m_pMonsterWidgets[m_target]->armature().movement() != "Dying") m_pMonsterWidgets[m_target]->strikeDown();
    m_pMonsterWidgets[m_target]->popReward();
}

void EndlessChallengesScene::onRewardPopped() {
    becomeReady();
    const auto* target = recordAt(m_target);
    // Looks for the last monster without a reward. At position 4 of five, recordAt(5) is null, so
    // there is nothing left to wait for.
    const bool leavesNothing = target && target->rewardId == 0 && !recordAt(m_target + 1);
    if (m_isStageFinished || leavesNothing) getData({GetEndlessChallengeInfo});
}

// The change of stage

void EndlessChallengesScene::showNextStage(const std::string& json) {
    // Stored even during a change, so that finishStageChange ends with the newest data; only the
    // figures are not built twice.
    m_nextStage = StageData{json};
    if (m_isChangingStage) return;

    for (int position = 0; position < shownCount(m_nextStage.monsters); ++position) {
        // Made without tap handlers and placed one stage farther; updateArmaturePanels later
        // replaces these figures with ones that react.
        const auto monster = make<EndlessMonster>(m_nextStage.monsters[position], position);
        monster->setPosition(monster->position() + stageOffset());
        m_stageLayer->addChild(monster, kNextStageZ - position);
        m_pMonsterWidgetsTemp.push_back(monster);
    }
    moveToNextStage();
}

void EndlessChallengesScene::moveToNextStage() {
    // m_isAttacking is raised as a lock, so that the role strikes nobody on its way out.
    // scrollStage lowers it.
    m_isChangingStage = m_isAttacking = true;
    m_actionStatus = BUSY;
    m_cloudLayer->stopActions();
    setPoisonMode(false);
    // Without a role there is no walk to carry the callbacks, so the stage changes at once.
    if (!m_roleLayer) return finishStageChange();

    // Drops a walk still under way together with its calls to popReward and onRewardPopped.
    m_roleLayer->stopActions();
    const Vec2 from = m_roleLayer->position();
    const Ref<Action> walk =
        from == EndlessGround::exit()
            ? act::delay(0)
            : act::splineThrough(walkSeconds(m_lastDefeated, kLastPosition), routeBeyond(from, kLastPosition, 0));
    m_roleLayer->run(act::sequence(walk, act::call({this, &EndlessChallengesScene::scrollStage})));
}

void EndlessChallengesScene::scrollStage() {
    m_backgroundLayer->run(act::sequence(act::moveBy(kScrollSeconds, autoPoint(0, -kTileHeight)),
                                         act::delay(kPauseAfterScroll),
                                         act::call({this, &EndlessChallengesScene::finishStageChange})));
    // The next figures were placed at plus stageOffset, so this brings them to the normal points
    // of a stage.
    m_stageLayer->run(act::moveBy(kScrollSeconds, -stageOffset()));
    m_roleLayer->run(act::splineThrough(kScrollSeconds, routeToNextStage(m_roleLayer->position())));
    m_target = 0;
    m_isAttacking = false;
}

void EndlessChallengesScene::finishStageChange() {
    // Both layers jump back to the start. The figures that updateArmaturePanels builds at their
    // normal points appear where the removed ones had scrolled to.
    m_backgroundLayer->setPosition({0, 0});
    m_stageLayer->setPosition({0, 0});
    clear(m_pMonsterWidgetsTemp);
    // Must come before m_pInfoData is replaced, since unloadModels reads the old stage's models
    // from it.
    unloadModels();

    m_pInfoData = m_nextStage;
    // m_isChangingStage has to fall before becomeReady, which otherwise leaves the screen busy.
    m_isChangingStage = m_isStageFinished = m_isAttacking = false;
    updateArmaturePanels();
    updateStageReward();
    updateRankInfo();
    startClouds();
    becomeReady();
}
