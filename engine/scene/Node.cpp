/*
 * Keeps the scene tree and turns it into positions, stage events and drawing. Parents own their
 * children through references, while the way back is a plain pointer, cleared on removal and
 * destruction. Attaching, detaching and scene changes send `enter` and `exit` through the subtree.
 * Drawing goes from `drawChild` to `drawTree` and back for the children, whose list is sorted only
 * when it is read after its order was broken.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The corners are enough: a flat map keeps edges straight, so no inner point lands further out.
template <class Map>
Rect boxAround(const Rect& rect, Map map) {
    std::array<Vec2, 4> corners = rect.corners();
    std::ranges::transform(corners, corners.begin(), map);
    return Rect::around(corners);
}

}  // namespace

/// What few nodes have, kept apart so that the others stay small.
struct Node::Effects {
    glm::mat3 view{1};
    float depth = 0;
    std::optional<Ripple> ripple;
};

Node::Node() = default;

Node::~Node() {
    // A child that something else still holds outlives its parent and must not point to it.
    for (const Ref<Node>& child : m_children) child->m_parent = nullptr;
}

void Node::attach(Node& child) {
    static std::uint64_t arrivals = 0;

    // Keeps its actions and timers, so a node can move between parents without losing them.
    child.remove(Cleanup::No);
    child.m_parent = this;
    child.m_arrival = ++arrivals;
    // Comparing with the last child is enough: in a sorted list it has the highest z. After z 0
    // and 5, another 5 keeps the order; a 3 breaks it.
    if (!m_children.empty() && child.m_z < m_children.back()->m_z) m_childrenInOrder = false;
    m_children.emplace_back(&child);
    if (m_onStage) child.enter();
}

void Node::detach(Node& child, Cleanup cleanup) {
    // Holds a reference past the erase below, as the call may come from the child's own handler.
    Director::shared().keepUntilFrameEnd(&child);
    // The parent is cleared only afterwards, so `onExit` can still reach it.
    child.exit();
    if (cleanup == Cleanup::Yes) child.cleanUp();
    // Its exit handler may have removed it already.
    if (child.m_parent != this) return;
    child.m_parent = nullptr;
    std::erase(m_children, &child);
}

void Node::remove(Cleanup cleanup) {
    if (m_parent) m_parent->detach(*this, cleanup);
}

void Node::removeChildren(Cleanup cleanup) {
    while (!m_children.empty()) detach(*m_children.back(), cleanup);
}

// Handlers may add and remove nodes, hence the copies of the list and the second looks at the state.

void Node::enter() {
    if (m_onStage) return;
    // Set before the loop, so that a child added by a handler enters through `attach`; the copied
    // list lacks it.
    m_onStage = true;
    for (const Ref<Node>& child : std::vector{m_children}) {
        if (m_onStage && child->m_parent == this) child->enter();
    }
    // The children have entered by now, and a handler among them may have taken this node off
    // again.
    if (m_onStage) onEnter();
}

void Node::exit() {
    if (!m_onStage) return;
    m_onStage = false;
    onExit();
    for (const Ref<Node>& child : std::vector{m_children}) {
        if (!m_onStage && child->m_parent == this) child->exit();
    }
}

void Node::cleanUp() {
    stopActions();
    unscheduleAll();
    for (const Ref<Node>& child : std::vector{m_children}) child->cleanUp();
}

std::span<const Ref<Node>> Node::children() const {
    if (!m_childrenInOrder) {
        std::ranges::sort(m_children, {}, [](const Ref<Node>& child) {
            return std::pair{child->m_z, child->m_arrival};
        });
        m_childrenInOrder = true;
    }
    return m_children;
}

void Node::setZ(int z) {
    if (m_parent && z != m_z) m_parent->m_childrenInOrder = false;
    m_z = z;
}

// With duplicates the first in drawing order wins. Untagged nodes have -1, so asking for -1 finds
// the first of them.
Node* Node::childByNodeTag(int tag) const {
    const auto all = children();
    const auto found = std::ranges::find(all, tag, &Node::nodeTag);
    return found == all.end() ? nullptr : found->get();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    const float angle = glm::radians(degrees);
    // The minus makes positive angles clockwise with y pointing up: 90 degrees gives (0, -1).
    m_direction = {std::cos(angle), -std::sin(angle)};
}

glm::mat3x2 Node::transform() const {
    return {m_direction * m_scale.x, Vec2{-m_direction.y, m_direction.x} * m_scale.y, m_position};
}

Rect Node::localRect() const {
    return {-m_anchor * Vec2{m_size.width, m_size.height}, m_size};
}

Rect Node::bounds() const {
    return boxAround(localRect(), [space = transform()](Vec2 point) { return space * glm::vec3{point, 1}; });
}

Rect Node::windowBounds() const {
    return boxAround(localRect(), [this](Vec2 point) { return toWindow(point); });
}

Vec2 Node::toWindow(Vec2 localPoint) const {
    const Vec2 inParent = transform() * glm::vec3{localPoint, 1};
    return m_parent ? m_parent->toWindow(inParent) : inParent;
}

// Undoes `transform` from the root down: subtract the position, project onto the two axes, divide
// by the scale. At position (10, 0), turned by 90 degrees and scaled by 2, the point (10, -6)
// becomes (3, 0).
Vec2 Node::toLocal(Vec2 windowPoint) const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    const Vec2 offset = (m_parent ? m_parent->toLocal(windowPoint) : windowPoint) - m_position;
    if (m_scale.x == 0 || m_scale.y == 0 || std::isinf(offset.x)) return Vec2{kFar};
    return Vec2{glm::dot(offset, m_direction), glm::dot(offset, Vec2{-m_direction.y, m_direction.x})} / m_scale;
}

Node::Effects& Node::effects() {
    if (!m_effects) m_effects = std::make_unique<Effects>();
    return *m_effects;
}

void Node::setCameraEye(glm::vec3 eye) {
    const glm::vec3 back = glm::normalize(eye);
    const bool fromStraightAbove = back.x == 0 && back.z == 0;
    // Seen along the y axis, the cross product would be zero and could not be normalized.
    const glm::vec3 right = fromStraightAbove ? glm::vec3{1, 0, 0} : glm::normalize(glm::cross({0, 1, 0}, back));
    effects().view = glm::transpose(glm::mat3{right, glm::cross(back, right), back});
}

void Node::setDepth(float depth) {
    effects().depth = depth;
}

void Node::setRipple(const Ripple& ripple) {
    effects().ripple = ripple;
}

void Node::clearRipple() {
    if (m_effects) m_effects->ripple.reset();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::run(Ref<Action> action) {
    if (action) ActionRunner::shared().run(*this, std::move(action));
}

void Node::stopActions() {
    ActionRunner::stopAll(*this);
}

bool Node::hasActions() const {
    return std::ranges::any_of(m_actions, &Action::isRunning);
}

void Node::addTimer(Callback<float> tick, float interval, bool repeats) {
    m_hasHadTimers = true;
    // The address of `m_onStage` goes along, not its value, so that the wait off stage can follow
    // later changes.
    Scheduler::shared().add({std::move(tick), interval, repeats, this, lifetime(), &m_onStage});
}

void Node::schedule(Callback<float> tick, float interval) {
    addTimer(std::move(tick), interval, true);
}

void Node::scheduleOnce(Callback<float> tick, float delay) {
    addTimer(std::move(tick), delay, false);
}

void Node::unschedule(MethodId method) {
    Scheduler::shared().unschedule(this, method);
}

void Node::unscheduleAll() {
    if (m_hasHadTimers) Scheduler::shared().unscheduleAll(this);
}

bool Node::isScheduled(MethodId method) const {
    return Scheduler::shared().isScheduled(this, method);
}

void Node::drawTree(Renderer& renderer) {
    // A view into `m_children`, so `draw` must not add or remove children.
    const auto all = children();
    auto child = all.begin();
    for (; child != all.end() && (*child)->m_z < 0; ++child) drawChild(renderer, **child);
    draw(renderer);
    for (; child != all.end(); ++child) drawChild(renderer, **child);
}

void Node::drawChild(Renderer& renderer, Node& child) {
    // Opacity 0 ends the whole subtree here, since the factors multiply and no child could become
    // visible again.
    if (!child.m_visible || child.m_opacity == 0) return;

    const Renderer::Scope scope{renderer};
    renderer.transform(child.transform());
    renderer.fade(child.m_opacity);
    if (const Effects* effects = child.m_effects.get()) {
        renderer.transformInDepth(effects->view, effects->depth);
        if (effects->ripple) renderer.setRipple(*effects->ripple);
    }
    child.drawTree(renderer);
}

}  // namespace engine
