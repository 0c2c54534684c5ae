/*
 * Provides the actions that wait, call back or are made of other actions. A compound starts its
 * parts on its own target and passes its time on to them. A part that ends gives back the seconds
 * it did not need, and these go to the next step or round, or out to the compound's own caller.
 * When a compound that has received time ends or is stopped, it stops its parts as well.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

using Parts = std::vector<Ref<Action>>;

class Delay : public IntervalAction {
public:
    explicit Delay(float duration) : IntervalAction{duration} {}

private:
    void update(float) override {}
};

class Call : public Action {
public:
    explicit Call(Callback<Node&> callback) : Action{0}, m_callback{std::move(callback)} {}

private:
    float onAdvance(float seconds) override {
        m_callback(target());
        // The call takes no time, so in a sequence the next step gets all of these seconds in the
        // same frame.
        return seconds;
    }

    Callback<Node&> m_callback;
};

// A callback in any part may stop the whole, or stop it and run it afresh. The loops below therefore ask `isUnderWay`
// after every part.

class Sequence : public Action {
public:
    explicit Sequence(Parts steps) : Action{total(steps)}, m_steps{std::move(steps)} {}

private:
    // One endless step makes the sum infinite, and so the whole sequence.
    static float total(const Parts& steps) {
        float sum = 0;
        for (const Ref<Action>& step : steps) sum += step->duration();
        return sum;
    }

    // Only the first step is started here. A `fadeIn` further on would otherwise make the node
    // transparent as soon as the sequence starts.
    void onPrepare() override { startStep(0); }
    void startStep(std::size_t index) {
        // An index past the last step is stored too: it marks the sequence as done.
        m_current = index;
        if (index < m_steps.size()) m_steps[index]->start(target());
    }
    float onAdvance(float seconds) override {
        while (m_current < m_steps.size()) {
            Action& step = *m_steps[m_current];
            // With delays of 0.5 and 1 and 0.7 seconds to give, the first hands back 0.2, which
            // the second receives in the next round of this loop.
            seconds = step.advance(seconds);
            if (!isUnderWay() || step.isRunning()) return kUnfinished;
            startStep(m_current + 1);
        }
        return seconds;
    }
    void onStop() override {
        // When the sequence has come to its own end, there is no current step to stop.
        if (m_current < m_steps.size()) m_steps[m_current]->stop();
    }

    Parts m_steps;
    std::size_t m_current = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(Parts parts) : Action{longest(parts)}, m_parts{std::move(parts)} {}

private:
    static float longest(const Parts& parts) {
        float most = 0;
        for (const Ref<Action>& part : parts) most = std::max(most, part->duration());
        return most;
    }

    void onPrepare() override {
        for (const Ref<Action>& part : m_parts) part->start(target());
    }
    float onAdvance(float seconds) override {
        float leftOver = seconds;
        for (const Ref<Action>& part : m_parts) {
            // All parts get the same seconds, and the smallest rest counts, since it belongs to
            // the part that ended last. A part that was over before this frame gives everything
            // back and so does not lower it.
            leftOver = std::min(leftOver, part->advance(seconds));
            if (!isUnderWay()) return kUnfinished;
        }
        return std::ranges::any_of(m_parts, &Action::isRunning) ? kUnfinished : leftOver;
    }
    void onStop() override {
        // For a part that is already over, this does nothing.
        for (const Ref<Action>& part : m_parts) part->stop();
    }

    Parts m_parts;
};

class Forever : public Action {
public:
    explicit Forever(Ref<Action> round) : Action{std::numeric_limits<float>::infinity()}, m_round{std::move(round)} {}

private:
    void onPrepare() override { m_round->start(target()); }

    float onAdvance(float seconds) override {
        while (true) {
            const float leftOver = m_round->advance(seconds);
            if (!isUnderWay() || m_round->isRunning()) return kUnfinished;
            // Started even if its time comes only in the next frame, so that a running round is
            // there to receive it.
            m_round->start(target());

            // Only a round that used up time may be followed by another in the same frame, or the
            // loop might not end. With rounds of 0.3 and a frame of 1 second, three rounds end and
            // the fourth gets 0.1.
            const bool tookTime = leftOver < seconds && m_round->duration() > 0;
            if (!tookTime) return kUnfinished;
            seconds = leftOver;
        }
    }

    void onStop() override { m_round->stop(); }

    Ref<Action> m_round;
};

}  // namespace

Ref<Action> delay(float duration) {
    return make<Delay>(duration);
}

Ref<Action> call(Callback<Node&> callback) {
    return make<Call>(std::move(callback));
}

Ref<Action> show() {
    return call([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Ref<Action> remove() {
    return call([](Node& node) { node.remove(); });
}

Ref<Action> sequence(Parts steps) {
    return make<Sequence>(std::move(steps));
}

Ref<Action> spawn(Parts parts) {
    return make<Spawn>(std::move(parts));
}

Ref<Action> forever(Ref<Action> action) {
    return make<Forever>(std::move(action));
}

}  // namespace engine::act
