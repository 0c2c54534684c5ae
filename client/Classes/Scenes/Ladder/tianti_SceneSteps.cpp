// The ladder's staircase: who stands where, and the knock-off that follows a victory.

#include <algorithm>

#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/Scenes/Ladder/tianti_Scene.h"
#include "client/Classes/Widgets/ArmaturePlus.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Numbers.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr char kHitLands[] = "tianti_Scene::onDelayUnderattacking";

constexpr int kFirstStepTag = 10000;
// The way from one step to the next, in design units like the other distances here; autoPoint
// scales them for the screen.
constexpr Vec2 kStepOffset{256, 55};
constexpr Vec2 kRivalRetreat{100, 0};
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 100;
constexpr float kStaggerSeconds = 0.4f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kSlideDelay = 0.2f;
constexpr float kSlideSecondsPerStep = 0.5f;

/// A way to leave the ladder, in design units.
struct Flight {
    Vec2 offset;
    float height;
};
constexpr Flight kFlights[] = {{{300, 650}, 350}, {{1200, 0}, 200}, {{200, -650}, 300}};

// The texts are rich text, so role data is escaped and only the "<p/>" between the two lower lines
// acts as markup. The name has to be decoded before it is escaped.
LadderFigure figureOf(const LadderRole& role, const std::string& ranking) {
    const std::string name = "Lv" + role.role_lv + " " + netStrToUTF8(role.role_name);
    return {.model = role.modle,
            .lowerText = RichText::escape(name) + "<p/>" + RichText::escape("战力：" + role.attackcal),
            .upperText = RichText::escape("排名：" + ranking)};
}

void playOnce(const RolePanel& panel, const char* movement) {
    panel.figure().getArmature().play(movement, Loop::Once);
}

}  // namespace

void tianti_Scene::bindSteps() {
    for (int index = 0; index < kStepCount; ++index) {
        Widget* step = findByTag(kFirstStepTag + index);
        // An empty panel stands in for a step the layout lacks, so that widget is never null in
        // the methods below.
        m_steps[index].widget = step ? step : &getWidget().add<Panel>();
        // The resting places, taken before anything moves; rotate puts the widgets back on them.
        m_stepPositions[index] = m_steps[index].widget->position();
    }
    notifications().addObserver({this, &tianti_Scene::onDelayUnderattacking}, kHitLands);
}

// Rankings 1 to 5 have fixed places: ranking 1 stands on step 4 and ranking 5 on step 0. A role
// ranked lower stands on step 0 itself, with the rivals on steps 1 to 4 in list order. For rank 12
// with rivals 11, 10, 9 and 8, these take steps 1, 2, 3 and 4.
void tianti_Scene::buildLadder() {
    for (int step = 0; step < kStepCount; ++step) clearStep(step);

    const auto topStep = [](int ranking) {
        return ranking >= 1 && ranking <= kStepsInView ? kStepsInView - ranking : kNoStep;
    };
    const bool isAtTop = topStep(rank()) != kNoStep;
    m_ownStep = isAtTop ? topStep(rank()) : 0;
    placePlayer(m_ownStep);

    for (int next = 1; const Tiantilist& rival : m_snapshot.tiantilist) {
        if (rival.role_id == m_snapshot.roletianti.role_id) continue;
        const int step = isAtTop ? topStep(StringToInt(rival.ranking)) : next++;
        // Rivals past the fifth step are left out here; placeRivalsAboveTarget brings them in for
        // the slide.
        if (step != kNoStep && step != m_ownStep && step < kStepsInView) placeRival(step, rival);
    }
}

void tianti_Scene::placePlayer(int step) {
    LadderFigure figure = figureOf(m_snapshot.roletianti, m_snapshot.roletianti.cur_ranking);
    figure.scale = -1;
    place(step, std::move(figure));
}

void tianti_Scene::placeRival(int step, const Tiantilist& rival) {
    LadderFigure figure = figureOf(rival, rival.ranking);
    // The tag carries the role id, by which onRivalTapped and stepOf recognise the figure.
    figure.tag = StringToInt(rival.role_id);
    figure.onRelease = {this, &tianti_Scene::onRivalTapped};
    place(step, std::move(figure));
}

// Whoever stood on the step is removed first. If no figure can be created, the step stays empty
// and its panel null.
void tianti_Scene::place(int step, LadderFigure figure) {
    clearStep(step);
    auto& [widget, panel] = m_steps[step];
    figure.position = {widget->size().width / 2, widget->size().height};
    panel = ArmaturePlus::create(figure);
    if (panel) widget->addChild(panel);
}

void tianti_Scene::clearStep(int step) {
    // The slot is emptied first, and the local reference holds the panel until remove has
    // returned.
    if (const Ref<RolePanel> panel = std::exchange(m_steps[step].panel, nullptr)) panel->remove();
}

int tianti_Scene::stepOf(int roleId) const {
    for (int step = 0; step < kStepsInView; ++step) {
        if (m_steps[step].panel && m_steps[step].panel->figure().getTag() == roleId) return step;
    }
    return kNoStep;
}

int tianti_Scene::rank() const {
    return StringToInt(m_snapshot.roletianti.cur_ranking);
}

// The knock-off

void tianti_Scene::placeRivalsAboveTarget() {
    // m_snapshot already holds the standings after the victory. With a new rank of 9 and the
    // target on step 3, rivals 8, 7, 6 and 5 take steps 4 to 7, ready to slide into view.
    for (int step = m_targetStep + 1; const Tiantilist& rival : m_snapshot.tiantilist) {
        if (StringToInt(rival.ranking) < rank() && step < kStepCount) placeRival(step++, rival);
    }
}

// Starts the chain strike, onDelayUnderattacking, endKnockOff, slide, rotate, becomeReady, each
// link set off by the one before. showResult has checked that both panels exist, and the rivals
// placed here stand above the two steps in use.
void tianti_Scene::jumpToRival() {
    m_isClimbing = true;
    placeRivalsAboveTarget();
    m_steps[m_targetStep].panel->run(act::moveBy(kJumpSeconds, autoPoint(kRivalRetreat)));

    RolePanel& player = *m_steps[m_ownStep].panel;
    // Three steps up make a way of 768 by 165 design units.
    const Vec2 way = autoPoint(kStepOffset * static_cast<float>(m_targetStep - m_ownStep));
    player.run(act::sequence(act::jumpBy(kJumpSeconds, way, autoPoint(kJumpHeight, 0).x),
                             act::call({this, &tianti_Scene::strike})));
    playOnce(player, "MoveForward");
}

// The blow lands after a delay that depends on the role's model, so the rival reacts when the
// attack reaches it.
void tianti_Scene::strike() {
    playOnce(*m_steps[m_ownStep].panel, "Attacking");
    m_isStriking = true;
    const auto reach = g_getModelConfigStructFromModelName(m_snapshot.roletianti.modle).attackReachMs;
    notifications().postNotificationDelay(kHitLands, {}, reach);
}

void tianti_Scene::onDelayUnderattacking() {
    // A notification that arrives with no strike under way is dropped, and one strike counts once.
    if (!std::exchange(m_isStriking, false)) return;

    RolePanel& rival = *m_steps[m_targetStep].panel;
    playOnce(rival, "UnderAttacking");
    // rangedRand gives 1 to 3 here, hence the subtraction to index the flights.
    const auto& [offset, height] = kFlights[rangedRand(1, std::size(kFlights)) - 1];
    rival.run(act::sequence(act::delay(kStaggerSeconds),
                            act::jumpBy(kFlightSeconds, autoPoint(offset), autoPoint(0, height).y),
                            act::call({this, &tianti_Scene::endKnockOff})));
}

// Moves the player's figure to the beaten rival's step, then works out the slide. From rank 12 to
// 9 with the target on step 3, the view slides 3 and the player ends on step 0. From rank 7 to 4,
// also on step 3, it slides only 2 and the player ends on step 1, where buildLadder puts ranking
// 4.
void tianti_Scene::endKnockOff() {
    clearStep(m_ownStep);
    placePlayer(m_targetStep);
    creditTao();

    // At the top the view stops at the fifth ranking.
    const int steps = rank() > kStepsInView ? m_targetStep : std::max(m_previousRank, kStepsInView) - kStepsInView;
    // Happens when the old rank was already among the top five: the view stays, and only the
    // figures are placed anew.
    if (steps == 0) return becomeReady();
    slide(std::min(steps, m_targetStep));
}

void tianti_Scene::slide(int steps) {
    const auto count = static_cast<float>(steps);
    for (const Step& step : m_steps) {
        step.widget->run(act::sequence(act::delay(kSlideDelay),
                                       act::moveBy(kSlideSecondsPerStep * count, autoPoint(-kStepOffset * count))));
    }
    run(act::sequence(act::delay(kSlideDelay + kSlideSecondsPerStep * count),
                      act::call([this, steps] { rotate(steps); })));
}

void tianti_Scene::rotate(int steps) {
    // The steps that slid out become the highest: after a slide of 2, old step 2 is step 0, and
    // old steps 0 and 1 are 7 and 8. Each panel moves with its widget.
    std::ranges::rotate(m_steps, m_steps.begin() + steps);
    for (int index = 0; index < kStepCount; ++index) {
        Widget& step = *m_steps[index].widget;
        const Vec2 position = m_stepPositions[index];
        // A move that has not quite finished would otherwise go on from the position set next.
        step.stopActions();
        step.setPosition(position);
        // Lower steps are drawn in front of higher ones: step 0 gets 9 and step 8 gets 1.
        step.setZ(kStepCount - index);
        if (index >= kStepCount - steps) KEL_LOG("position.x:%f, position.y:%f", position.x, position.y);
    }
    becomeReady();
}

// Rebuilding sets m_ownStep from the snapshot and clears the figures beyond the view. Only then
// are taps accepted, so they meet the final places.
void tianti_Scene::becomeReady() {
    buildLadder();
    m_isClimbing = false;
    m_actionStatus = WAITING;
}
