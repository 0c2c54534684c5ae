#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

namespace engine {

Scheduler& Scheduler::shared() {
    static Immortal<Scheduler> scheduler;
    return scheduler.value;
}

void Scheduler::schedule(Callback<float> tick, float interval) {
    add({.tick = tick, .interval = interval, .owner = tick.owner()});
}

void Scheduler::scheduleOnce(Callback<float> tick, float delay) {
    add({.tick = tick, .interval = delay, .repeats = false, .owner = tick.owner()});
}

void Scheduler::add(Timer timer) {
    Timer* same = find(timer.owner, timer.tick.method());
    if (same && same->tick.owner() == timer.tick.owner()) {
        same->interval = timer.interval;
        same->repeats = timer.repeats;
    } else {
        m_timers.push_back(std::make_unique<Timer>(std::move(timer)));
    }
}

Scheduler::Timer* Scheduler::find(const Object* owner, MethodId method) const {
    if (!method) return nullptr;
    const auto found = std::ranges::find_if(m_timers, [&](const auto& timer) {
        return timer->owner == owner && timer->tick.method() == method && !timer->isOver();
    });
    return found == m_timers.end() ? nullptr : found->get();
}

void Scheduler::unschedule(const Object* owner, MethodId method) {
    while (Timer* timer = find(owner, method)) timer->cancelled = true;
}

void Scheduler::unscheduleAll(const Object* owner) {
    for (const auto& timer : m_timers) {
        if (timer->owner == owner) timer->cancelled = true;
    }
}

bool Scheduler::isScheduled(const Object* owner, MethodId method) const {
    return find(owner, method) != nullptr;
}

void Scheduler::post(std::function<void()> task) {
    const std::scoped_lock lock{m_postedLock};
    m_posted.push_back(std::move(task));
}

void Scheduler::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock{m_postedLock};
        tasks.swap(m_posted);
    }
    for (const auto& task : tasks) task();
}

void Scheduler::update(float seconds) {
    // Timers that are added during this frame's calls start to wait in the next one.
    const std::size_t count = m_timers.size();
    runPostedTasks();
    for (std::size_t i = 0; i < count; ++i) m_timers[i]->advance(seconds);
    dropFinishedTimers();
}

void Scheduler::Timer::advance(float seconds) {
    if (isOver() || (awake && !*awake)) return;
    waited += seconds;
    sinceTick += seconds;
    if (waited + kTimeTolerance < interval) return;

    // Lateness is made up for, so that a timer of one second keeps time; but a long stall brings no burst of ticks.
    waited -= interval;
    if (waited >= interval) waited = 0;
    cancelled = !repeats;
    tick(static_cast<float>(std::exchange(sinceTick, 0)));
}

void Scheduler::dropFinishedTimers() {
    // They are destroyed only once the list is sound again: a callback may hold an object that unschedules as it goes.
    std::vector<std::unique_ptr<Timer>> finished;
    for (auto& timer : m_timers) {
        if (timer->isOver()) finished.push_back(std::move(timer));
    }
    std::erase(m_timers, nullptr);
}

}  // namespace engine
