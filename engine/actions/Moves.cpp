/*
 * Builds the actions that move a node along a path. `Move` notes the node's position when the
 * first time passes, works out its end and at each update asks a path function for the place at
 * that progress. It sets positions through the `ActionRunner`, so a move that a later one has
 * overtaken runs on without effect. The path functions keep no state between calls.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

enum class Points { InParent, Offsets };

/// Follows a path to `end`. `Path` gives the place from the start, the end and the progress.
template <class Path>
class Move : public IntervalAction {
public:
    Move(float duration, Vec2 end, Points points, Path path)
        : IntervalAction{duration}, m_givenEnd{end}, m_points{points}, m_path{std::move(path)} {}

private:
    void onStart() override {
        m_start = target().position();
        // Offsets are added anew at each start: a `moveBy` of 10 that is repeated from 5 ends at
        // 15 and then at 25.
        m_end = m_points == Points::Offsets ? m_start + m_givenEnd : m_givenEnd;
        m_runner.beginMove(target());
    }
    void update(float progress) override {
        // The stored end is used for the last step, so rounding in the path cannot make the node
        // miss it.
        m_runner.move(target(), progress < 1 ? m_path(m_start, m_end, progress) : m_end);
    }

    const ActionRunner& m_runner = ActionRunner::shared();
    Vec2 m_givenEnd;
    Points m_points;
    Path m_path;
    Vec2 m_start;
    Vec2 m_end;
};

template <class Path>
Ref<Action> follow(float duration, Vec2 end, Points points, Path path) {
    return make<Move<Path>>(duration, end, points, std::move(path));
}

// Unlike a weighted mean, this leaves a coordinate that does not change exactly as it is.
constexpr auto straight = [](Vec2 start, Vec2 end, float t) { return start + (end - start) * t; };

auto hops(float height, int jumps) {
    return [=](Vec2 start, Vec2 end, float t) {
        // How far the current hop has come: with 2 jumps, a progress of 0.75 is 1.5 hops, the
        // middle of the second. The parabola below is 0 at both ends of a hop and reaches `height`
        // in that middle.
        const float inJump = glm::fract(t * static_cast<float>(jumps));
        return straight(start, end, t) + Vec2{0, 4 * height * inJump * (1 - inJump)};
    };
}

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float rest = 1 - t;
    // Written as offsets from the start, so a coordinate that is the same in all four points stays
    // exactly as it is.
    return start + 3 * rest * rest * t * (control1 - start) + 3 * rest * t * t * (control2 - start) +
           t * t * t * (end - start);
}

Vec2 cardinalSpline(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // Beyond either end the end point is repeated, which gives the first and last points the
    // neighbour that `handle` needs.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    // A tension of 1 shrinks the handles to nothing, which leaves straight lines between the
    // points.
    const auto handle = [&](int index) { return (point(index + 1) - point(index - 1)) * (1 - tension) / 6.0f; };

    // Five points make four stretches, so a progress of 0.6 gives 2.4: 0.4 of the way from point 2
    // to point 3.
    const float along = t * static_cast<float>(last);
    const int from = static_cast<int>(along);
    const int to = from + 1;
    return bezier(point(from), point(from) + handle(from), point(to) - handle(to), point(to), glm::fract(along));
}

}  // namespace

Ref<Action> moveTo(float duration, Vec2 position) {
    return follow(duration, position, Points::InParent, straight);
}

Ref<Action> moveBy(float duration, Vec2 offset) {
    return follow(duration, offset, Points::Offsets, straight);
}

Ref<Action> jumpTo(float duration, Vec2 position, float height, int jumps) {
    return follow(duration, position, Points::InParent, hops(height, jumps));
}

Ref<Action> jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return follow(duration, offset, Points::Offsets, hops(height, jumps));
}

Ref<Action> bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(duration, end, Points::InParent,
                  [=](Vec2 from, Vec2 to, float t) { return bezier(from, control1, control2, to, t); });
}

Ref<Action> splineThrough(float duration, std::vector<Vec2> points, float tension) {
    // There is no last point to move to. The delay keeps the duration, so the timing of a
    // surrounding sequence holds.
    if (points.empty()) return delay(duration);
    // The node's own position is ignored, so a node that is elsewhere jumps onto the path at the
    // first update.
    return follow(duration, points.back(), Points::InParent,
                  [=](Vec2, Vec2, float t) { return cardinalSpline(points, tension, t); });
}

}  // namespace engine::act
