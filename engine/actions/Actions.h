#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

/// The ready-made actions: `node.run(act::sequence(act::moveTo(0.5f, place), act::call({this, &Screen::onArrived})));`
/// Durations are in seconds and angles in degrees.
namespace engine::act {

// Movement. Each ends exactly on its target; of two on one node, the one that was run later wins.

Ref<Action> moveTo(float duration, Vec2 position);
Ref<Action> moveBy(float duration, Vec2 offset);
Ref<Action> jumpTo(float duration, Vec2 position, float height, int jumps = 1);
Ref<Action> jumpBy(float duration, Vec2 offset, float height, int jumps = 1);
/// A cubic curve from the node's position; the points are in the parent's space.
Ref<Action> bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
/// A cardinal spline through all of the points, the first included, with equal time between each two.
Ref<Action> splineThrough(float duration, std::vector<Vec2> points, float tension = 0);

// Shape and look

Ref<Action> scaleTo(float duration, Vec2 scale);
Ref<Action> scaleTo(float duration, float scale);
/// Turns through the whole difference, however many turns that is.
Ref<Action> rotateTo(float duration, float angle);
Ref<Action> rotateBy(float duration, float angle);
/// From transparent to opaque, whatever the node's opacity was.
Ref<Action> fadeIn(float duration);
/// From opaque to transparent, whatever the node's opacity was.
Ref<Action> fadeOut(float duration);
Ref<Action> tintTo(float duration, Color color);
/// Carries the node's camera around it. Angle Z leads away from the front view; angle X says in which direction, 0
/// being to the right (the node turns like a door) and 90 upwards.
Ref<Action> orbit(float duration, float angleZ, float changeZ, float angleX = 0, float changeX = 0);
/// For a `Gauge`.
Ref<Action> progressTo(float duration, float percent);
/// Lets waves run through the node and its children, which bend on a grid of that many cells over the frame.
Ref<Action> liquid(float duration, int columns, int rows, int waves, float amplitude);

// Steps

Ref<Action> delay(float duration);
/// The callback may take the node that runs the action.
Ref<Action> call(Callback<Node&> callback);
Ref<Action> show();
Ref<Action> hide();
/// Removes the node, which stops its actions: nothing that follows in a sequence happens.
Ref<Action> remove();

// Actions made of others

Ref<Action> sequence(std::vector<Ref<Action>> steps);
template <class... More>
Ref<Action> sequence(Ref<Action> first, More... more) {
    return sequence(std::vector<Ref<Action>>{std::move(first), std::move(more)...});
}
/// All at once, until the longest is over.
Ref<Action> spawn(std::vector<Ref<Action>> parts);
template <class... More>
Ref<Action> spawn(Ref<Action> first, More... more) {
    return spawn(std::vector<Ref<Action>>{std::move(first), std::move(more)...});
}
/// An action that takes no time is repeated once a frame.
Ref<Action> forever(Ref<Action> action);

// Eases change the pace of an action and keep its duration.

/// Progress is time to the power of `rate`.
Ref<Action> easeIn(Ref<Action> action, float rate);
/// Progress is time to the power of 1 / `rate`.
Ref<Action> easeOut(Ref<Action> action, float rate);
/// The progress of `easeOut` at that share of its time, for motion that is stepped by hand.
float easeOutProgress(float time, float rate);
Ref<Action> easeInOut(Ref<Action> action, float rate);
Ref<Action> easeSineIn(Ref<Action> action);
Ref<Action> easeSineOut(Ref<Action> action);
Ref<Action> easeExponentialOut(Ref<Action> action);

}  // namespace engine::act
