#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that happens to a node over time, owned by the node that runs it. It runs on one node at a time and may be
/// run again once it is over. The usual ones come from the functions in Actions.h.
class Action : public Object {
public:
    /// In seconds; infinite for one that never ends.
    float duration() const { return m_duration; }
    bool isRunning() const { return m_target != nullptr; }

    // For the node, and for actions that are made of others

    void start(Node& target);
    /// Lets time pass. When that ends the action, it stops and gives back the seconds that it did not need.
    float advance(float seconds);
    void stop();

protected:
    /// What `onAdvance` gives while there is more to do.
    static constexpr float kUnfinished = -1;

    explicit Action(float duration);

    /// Only while the action runs.
    Node& target() const { return *m_target; }
    /// False once the action has been stopped, even if it was then started afresh.
    bool isUnderWay() const { return m_begun; }

    /// Called by `start`, which may be long before any time passes.
    virtual void onPrepare() {}
    /// Called before the first time passes: the place to note the target's state.
    virtual void onStart() {}
    /// Gives the seconds left over, or `kUnfinished`.
    virtual float onAdvance(float seconds) = 0;
    /// Called when the action ends or is stopped, if any time has been given to it.
    virtual void onStop() {}

private:
    friend class ActionRunner;

    /// Of two actions on a node, the one that was run later has the higher number.
    std::uint64_t m_runOrder = 0;
    float m_duration;
    Node* m_target = nullptr;
    bool m_begun = false;
};

/// An action of a fixed duration that sets its target's state from its progress. Games derive their own from it.
class IntervalAction : public Action {
protected:
    explicit IntervalAction(float duration) : Action{duration} {}

    /// `progress` runs from 0 to 1, and the last call has exactly 1.
    virtual void update(float progress) = 0;

    void onPrepare() override { m_elapsed = 0; }

private:
    float onAdvance(float seconds) final;

    double m_elapsed = 0;
};

}  // namespace engine
