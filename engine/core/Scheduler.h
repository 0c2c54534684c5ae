#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// Calls timers from the frame loop. A timer belongs to its callback's owner, which need not be in any scene, and ends
/// with it. Nodes have `Node::schedule`, whose timers wait while the node is off stage.
class Scheduler {
public:
    static Scheduler& shared();

    /// Calls `tick` with the seconds passed, every `interval` seconds (0: every frame) and first after one interval.
    /// Scheduling the same member function of the same object again keeps one timer, with the new interval.
    void schedule(Callback<float> tick, float interval = 0);
    void scheduleOnce(Callback<float> tick, float delay);
    void unschedule(const Object* owner, MethodId method);
    void unscheduleAll(const Object* owner);
    bool isScheduled(const Object* owner, MethodId method) const;

    /// Runs `task` on the main thread in the next frame. The only call that other threads may make.
    void post(std::function<void()> task);

    /// One frame's work; the director calls it.
    void update(float seconds);

private:
    friend class Node;

    struct Timer {
        Callback<float> tick;
        float interval = 0;
        bool repeats = true;
        const Object* owner = nullptr;
        Lifetime ownerLifetime;
        /// The owner's flag that says whether its time passes; null when it always does.
        const bool* awake = nullptr;
        double waited = 0;
        double sinceTick = 0;
        bool cancelled = false;

        bool isOver() const { return cancelled || !tick || (awake && ownerLifetime.expired()); }
        void advance(float seconds);
    };

    void add(Timer timer);
    Timer* find(const Object* owner, MethodId method) const;
    void runPostedTasks();
    void dropFinishedTimers();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::mutex m_postedLock;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace engine
