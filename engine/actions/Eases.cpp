/*
 * Changes the pace of an action by wrapping it in an `Ease` of the same duration. At each update
 * the curve tells how much of the inner action's time should have passed by now, and the inner
 * action is advanced by what it has not yet been given. `reversed` and `inAndOut` build further
 * curves from one that starts slowly.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

/// Rises from 0 to 1 as its argument does.
using Curve = std::function<float(float)>;

class Ease : public IntervalAction {
public:
    // The base is initialised first, so the duration is read before `inner` is moved from.
    Ease(Ref<Action> inner, Curve curve)
        : IntervalAction{inner->duration()}, m_inner{std::move(inner)}, m_curve{std::move(curve)} {}

private:
    void onPrepare() override {
        IntervalAction::onPrepare();
        m_given = 0;
        m_inner->start(target());
    }
    void update(float progress) override {
        // A second to spare at the end, so that no rounding leaves the inner action short of its goal.
        const float due = progress < 1 ? duration() * m_curve(progress) : duration() + 1;
        // With a duration of 2 and a rate of 2, 0.5 seconds are due at half time and 1.125 at
        // three quarters, so that update gives 0.625. An inner action cannot run backwards, hence
        // the lower limit of 0.
        m_inner->advance(std::max(0.0f, due - std::exchange(m_given, due)));
    }
    void onStop() override { m_inner->stop(); }

    Ref<Action> m_inner;
    Curve m_curve;
    float m_given = 0;
};

float sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float exponential(float t) {
    constexpr float kDoublings = 10;
    // Taking off 1 and dividing by 1023 makes the curve pass exactly through 0 and 1.
    return (std::exp2(kDoublings * t) - 1) / (std::exp2(kDoublings) - 1);
}

Curve power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Curve reversed(const Curve& in) {
    return [in](float t) { return 1 - in(1 - t); };
}

Curve inAndOut(const Curve& in) {
    // The second half mirrors the first: with a rate of 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

}  // namespace

Ref<Action> easeIn(Ref<Action> action, float rate) {
    return make<Ease>(std::move(action), power(rate));
}

Ref<Action> easeOut(Ref<Action> action, float rate) {
    return make<Ease>(std::move(action), [rate](float t) { return easeOutProgress(t, rate); });
}

float easeOutProgress(float time, float rate) {
    // With a rate of 2, a quarter of the time already gives half of the progress.
    return power(1 / rate)(time);
}

Ref<Action> easeInOut(Ref<Action> action, float rate) {
    return make<Ease>(std::move(action), inAndOut(power(rate)));
}

Ref<Action> easeSineIn(Ref<Action> action) {
    return make<Ease>(std::move(action), sine);
}

Ref<Action> easeSineOut(Ref<Action> action) {
    return make<Ease>(std::move(action), reversed(sine));
}

Ref<Action> easeExponentialOut(Ref<Action> action) {
    return make<Ease>(std::move(action), reversed(exponential));
}

}  // namespace engine::act
