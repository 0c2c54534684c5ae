/*
 * Builds the actions that change how a node looks over time. A `Property` pairs a getter with a
 * setter, and `Change` uses the two to go from the value it finds when the first time passes to a
 * goal computed from that value. `Fade`, `Orbit` and `Liquid` work from values fixed when they are
 * made and do not read the node's state. The functions at the end pick one of these classes and
 * fill in its values.
 */
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/render/Paint.h"
#include "engine/scene/Director.h"
#include "engine/scene/Gauge.h"

namespace engine::act {
namespace {

/// Takes one property from the value that `Get` finds at the start to the one that `Goal` makes of that.
template <class Get, class Set, class Goal>
class Change : public IntervalAction {
public:
    Change(float duration, Goal goal) : IntervalAction{duration}, m_goal{goal} {}

private:
    using Value = std::invoke_result_t<Get, Node&>;

    // Read here and not when the action is made, so that a change late in a sequence begins with
    // what the earlier steps left behind.
    void onStart() override {
        m_from = Get{}(target());
        m_to = m_goal(m_from);
    }
    // The last call sets `m_to` itself, since adding the difference back can miss the goal by a
    // rounding error. From 2 to 4, a progress of 0.25 gives 2.5.
    void update(float progress) override { Set{}(target(), progress < 1 ? m_from + (m_to - m_from) * progress : m_to); }

    Goal m_goal;
    Value m_from{};
    Value m_to{};
};

template <class Get, class Set>
struct Property {
    Get get;
    Set set;

    template <class Goal>
    Ref<Action> change(float duration, Goal goal) const {
        // Only the types of `get` and `set` are handed on. `Change` makes its own objects from
        // them, which works only for lambdas that capture nothing.
        return make<Change<Get, Set, Goal>>(duration, goal);
    }
    Ref<Action> changeTo(float duration, auto value) const {
        return change(duration, [value](auto) { return value; });
    }
};

template <class Get, class Set>
Property(Get, Set) -> Property<Get, Set>;

// Rounds to the nearest, where a plain cast would cut 254.6 down to 254. The value must lie
// between 0 and 255, as 256 would become 0.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(value));
}

constexpr Property kScale{[](Node& node) { return node.scale(); }, [](Node& node, Vec2 to) { node.setScale(to); }};
constexpr Property kRotation{[](Node& node) { return node.rotation(); },
                             [](Node& node, float to) { node.setRotation(to); }};
constexpr Property kOpacity{[](Node& node) -> float { return node.opacity(); },
                            [](Node& node, float to) { node.setOpacity(toByte(to)); }};
// Works in floats, so that a falling channel, say from 200 to 50, can have a negative difference.
// Bytes are made only in the setter.
constexpr Property kTint{[](Node& node) {
                             return glm::vec3{node.color().r, node.color().g, node.color().b};
                         },
                         [](Node& node, glm::vec3 to) {
                             node.setColor({toByte(to.r), toByte(to.g), toByte(to.b)});
                         }};
// The casts are to references, so on a node that is not a `Gauge` they throw `std::bad_cast`, and
// not before the first time passes.
constexpr Property kPercent{[](Node& node) { return dynamic_cast<Gauge&>(node).percent(); },
                            [](Node& node, float to) { dynamic_cast<Gauge&>(node).setPercent(to); }};

class Fade : public IntervalAction {
public:
    Fade(float duration, float from, float to) : IntervalAction{duration}, m_from{from}, m_to{to} {}

private:
    // At once, so that no frame shows a node that is about to fade in.
    void onPrepare() override {
        // Resets the elapsed time; without this call a second run would begin at its end.
        IntervalAction::onPrepare();
        update(0);
    }
    void update(float progress) override { kOpacity.set(target(), std::lerp(m_from, m_to, progress)); }

    float m_from;
    float m_to;
};

class Orbit : public IntervalAction {
public:
    Orbit(float duration, Vec2 angles, Vec2 change) : IntervalAction{duration}, m_angles{angles}, m_change{change} {}

private:
    void update(float progress) override {
        const Vec2 angles = glm::radians(m_angles + m_change * progress);
        const float away = angles[0];
        const float direction = angles[1];
        // A point at distance 1 from the node. Angles of 0 and 0 give (0, 0, 1), the front view;
        // 90 and 0 give (1, 0, 0), and 90 and 90 give (0, 1, 0).
        target().setCameraEye({std::sin(away) * Vec2{std::cos(direction), std::sin(direction)}, std::cos(away)});
    }

    Vec2 m_angles;
    Vec2 m_change;
};

class Liquid : public IntervalAction {
public:
    Liquid(float duration, Ripple last) : IntervalAction{duration}, m_last{last} {}

private:
    void update(float progress) override {
        target().setRipple({m_last.phase * progress, m_last.amplitude, m_last.cell});
    }
    // Also reached when the action is stopped halfway, so the node does not stay bent.
    void onStop() override { target().clearRipple(); }

    Ripple m_last;
};

}  // namespace

Ref<Action> scaleTo(float duration, Vec2 scale) {
    return kScale.changeTo(duration, scale);
}

Ref<Action> scaleTo(float duration, float scale) {
    return scaleTo(duration, Vec2{scale});
}

Ref<Action> rotateTo(float duration, float angle) {
    return kRotation.changeTo(duration, angle);
}

Ref<Action> rotateBy(float duration, float angle) {
    return kRotation.change(duration, [angle](float rotation) { return rotation + angle; });
}

Ref<Action> fadeIn(float duration) {
    return make<Fade>(duration, 0.0f, 255.0f);
}

Ref<Action> fadeOut(float duration) {
    return make<Fade>(duration, 255.0f, 0.0f);
}

Ref<Action> tintTo(float duration, Color color) {
    return kTint.changeTo(duration, glm::vec3{color.r, color.g, color.b});
}

Ref<Action> orbit(float duration, float angleZ, float changeZ, float angleX, float changeX) {
    // Angle Z comes first in both pairs and angle X second, the order in which `Orbit::update`
    // reads them.
    return make<Orbit>(duration, Vec2{angleZ, angleX}, Vec2{changeZ, changeX});
}

Ref<Action> progressTo(float duration, float percent) {
    return kPercent.changeTo(duration, percent);
}

Ref<Action> liquid(float duration, int columns, int rows, int waves, float amplitude) {
    // The frame is measured when the action is made, not when it runs. A width of 800 in 16
    // columns gives cells 50 wide.
    const Size frame = Director::shared().frameSize();
    const Size cell{frame.width / static_cast<float>(columns), frame.height / static_cast<float>(rows)};
    // Each wave is one full turn of the phase, so 3 waves end at 6 pi.
    return make<Liquid>(duration, Ripple{2 * std::numbers::pi_v<float> * static_cast<float>(waves), amplitude, cell});
}

}  // namespace engine::act
