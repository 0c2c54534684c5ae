/*
 * Scrolls a panel by moving its children, in phases that `enter` switches. During a drag, `drag`
 * moves the content and `step` turns the finger's way into a speed; `endDrag` then slides on with
 * it or settles. `settle` starts a return if the content lies beyond an end, and otherwise lets a
 * subclass snap it through `berthChildren`. The limits come from `room`, which measures the
 * children afresh on each call, so nothing needs updating when they change. Distances are positive
 * for up and right.
 */
#include "engine/gui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

// Shorter distances count as none, so rounding in the positions neither starts a return nor
// reports an end again.
constexpr float kTolerance = 0.01f;
constexpr float kPullBeyondEnds = 0.4f;
constexpr float kGlideSeconds = 0.25f;
constexpr float kGlideEaseRate = 0.5f;

// Speeds are in units a second, and frictions are rates of exponential decay.
constexpr float kRestSpeed = 60;
constexpr float kCatchSpeed = 200;
constexpr float kTopSpeed = 4000;
// A slide from 4000 falls to the rest speed of 60 in ln(4000 / 60) / 4, about 1.05 seconds.
constexpr float kFriction = 4;
constexpr float kFrictionBeyondEnds = 30;
constexpr float kSpeedMemorySeconds = 0.04f;

}  // namespace

ScrollView::ScrollView(Size size, WidgetKind kind) : Panel{size, kind} {
    setTouchable(true);
    setClipping(true);
}

void ScrollView::setDirection(ScrollDirection direction) {
    // `None` leaves `m_axis` alone, so content that is beyond an end at that moment can still find
    // its way back.
    m_direction = direction;
    if (direction == ScrollDirection::Vertical) m_axis = {0, 1};
    if (direction == ScrollDirection::Horizontal) m_axis = {1, 0};
}

bool ScrollView::scrollBy(float distance) {
    if (m_direction == ScrollDirection::None) return false;
    stopScrolling();
    return moveWithinEnds(distance);
}

void ScrollView::stopScrolling() {
    if (m_phase != Phase::Sliding && m_phase != Phase::Returning) return;
    enter(Phase::Resting);
    moveContent(room().wayBack());
}

void ScrollView::resetPositionWithAction() {
    glideChildren(m_axis * room().wayBack());
}

void ScrollView::glideChildren(Vec2 offset) {
    // Must come before the gliders are added, because `enter` clears them.
    enter(Phase::Returning);
    m_glideOffset = offset;
    m_glideSeconds = 0;
    for (const Ref<Node>& child : children()) {
        m_gliders.push_back({child, child->position() + offset, child->position()});
    }
}

bool ScrollView::isSlidingFast() const {
    return m_phase == Phase::Sliding && std::abs(m_speed) > kCatchSpeed;
}

void ScrollView::beginDrag() {
    enter(Phase::Dragged);
    // If the finger lifts before the next step, the speed is still 0 and no slide follows.
    m_speed = 0;
    m_draggedThisFrame = 0;
}

void ScrollView::drag(Vec2 windowFrom, Vec2 windowTo) {
    if (m_direction == ScrollDirection::None) return;
    const float distance = glm::dot(toLocal(windowTo) - toLocal(windowFrom), m_axis);
    if (m_moveMode == ScrollMode::Clamped) {
        moveWithinEnds(distance);
        return;
    }
    m_draggedThisFrame += distance;
    const Room limits = room();
    // The way inside the ends counts in full and the rest at 0.4: with 10 left, a drag of 30 moves
    // the content 10 + 20 * 0.4 = 18. Pulling back from beyond an end is not slowed.
    const float free = std::clamp(distance, std::min(limits.least, 0.0f), std::max(limits.most, 0.0f));
    moveContent(free + (distance - free) * kPullBeyondEnds);
}

void ScrollView::endDrag() {
    const bool slidesOn = m_moveMode == ScrollMode::Elastic && m_direction != ScrollDirection::None;
    if (!slidesOn || std::abs(m_speed) < kRestSpeed) return settle();
    m_speed = std::clamp(m_speed, -kTopSpeed, kTopSpeed);
    enter(Phase::Sliding);
}

void ScrollView::enter(Phase phase) {
    m_phase = phase;
    m_gliders.clear();
    if (phase == Phase::Resting) {
        unschedule(&ScrollView::step);
    } else {
        schedule({this, &ScrollView::step});
    }
}

void ScrollView::step(float seconds) {
    if (seconds <= 0) return;
    switch (m_phase) {
        case Phase::Dragged:
            // Blends this frame's speed with the old one, whose weight is exp(-seconds / 0.04), or
            // 37% for a frame of 0.04 seconds. A finger that rests before it lifts thus loses its
            // speed, and the content does not slide on.
            m_speed = std::lerp(std::exchange(m_draggedThisFrame, 0) / seconds, m_speed,
                                std::exp(-seconds / kSpeedMemorySeconds));
            return;
        case Phase::Sliding: return slide(seconds);
        case Phase::Returning: return glide(seconds);
        case Phase::Resting: return;
    }
}

void ScrollView::slide(float seconds) {
    const bool beyondEnd = std::abs(room().wayBack()) > kTolerance;
    m_speed *= std::exp(-seconds * (beyondEnd ? kFrictionBeyondEnds : kFriction));
    moveContent(m_speed * seconds);
    if (std::abs(m_speed) < kRestSpeed) settle();
}

void ScrollView::glide(float seconds) {
    m_glideSeconds = std::min(m_glideSeconds + seconds, kGlideSeconds);
    const float wayLeft = 1 - act::easeOutProgress(m_glideSeconds / kGlideSeconds, kGlideEaseRate);
    // An exact comparison will do, since `expected` is the very value set in the step before.
    std::erase_if(m_gliders, [this](const Glider& glider) {
        return glider.node->parent() != this || glider.node->position() != glider.expected;
    });
    for (Glider& glider : m_gliders) {
        glider.expected = glider.target - m_glideOffset * wayLeft;
        glider.node->setPosition(glider.expected);
    }
    if (m_glideSeconds < kGlideSeconds) return;
    enter(Phase::Resting);
    m_onScrollEnd(*this);
}

void ScrollView::settle() {
    enter(Phase::Resting);
    // Content 20 below its top position has a way back of +20, so `beyond` is -20: that is `Down`,
    // which `reportEnd` reports as the top.
    const float beyond = -room().wayBack();
    if (std::abs(beyond) > kTolerance) {
        m_moveDirection = motionOf(beyond);
        resetPositionWithAction();
        reportEnd(beyond);
    } else {
        berthChildren(m_direction);
    }
    // If a return or a snap has begun above, the phase is no longer `Resting`, and `glide` reports
    // the end when it is done.
    if (m_phase == Phase::Resting) m_onScrollEnd(*this);
}

ScrollView::Room ScrollView::room() const {
    if (children().empty()) return {};
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Ref<Node>& child : children()) {
        const Rect box = child->bounds();
        low = glm::min(low, box.origin);
        high = glm::max(high, Vec2{box.right(), box.top()});
    }
    // Content that is shorter than the view stays at the top, or at the left.
    const Rect view = localRect();
    // For a view from 0 to 100 and content from -200 to 100 the range is 0 to 200, so it can rise
    // until its bottom shows. For content from 50 to 100 the second value would be -50; the
    // maximum makes it 0, and the content stays.
    if (m_axis.y != 0) {
        const float toStart = view.top() - high.y;
        return {toStart, std::max(toStart, view.bottom() - low.y)};
    }
    const float toStart = view.left() - low.x;
    return {std::min(toStart, view.right() - high.x), toStart};
}

bool ScrollView::moveWithinEnds(float distance) {
    const Room limits = room();
    const float limit = distance > 0 ? std::max(limits.most, 0.0f) : std::max(-limits.least, 0.0f);
    const float way = std::min(std::abs(distance), limit);
    // Content that is already at the end stops here, so pushing on does not report the end again.
    if (way < kTolerance) return false;
    moveContent(std::copysign(way, distance));
    if (limit - way < kTolerance) reportEnd(distance);
    return true;
}

void ScrollView::moveContent(float distance) {
    if (distance == 0) return;
    m_moveDirection = motionOf(distance);
    for (const Ref<Node>& child : children()) child->setPosition(child->position() + m_axis * distance);
}

void ScrollView::reportEnd(float distance) {
    switch (motionOf(distance)) {
        case ScrollMotion::Up: return m_onBottom(*this);
        case ScrollMotion::Down: return m_onTop(*this);
        case ScrollMotion::Left: return m_onRight(*this);
        case ScrollMotion::Right: return m_onLeft(*this);
        case ScrollMotion::None: return;
    }
}

ScrollMotion ScrollView::motionOf(float distance) const {
    // Zero would count as `Down` or `Left`, so the callers rule it out first.
    if (m_axis.y != 0) return distance > 0 ? ScrollMotion::Up : ScrollMotion::Down;
    return distance > 0 ? ScrollMotion::Right : ScrollMotion::Left;
}

}  // namespace engine
