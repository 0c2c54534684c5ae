/*
 * Collects named texts from posters and hands them to the engine's NotificationCenter, where
 * observers are registered directly. Posting stamps an entry with a due time and appends it to the
 * pending list under the mutex. The pass that the constructor schedules moves the due entries out
 * under the same mutex, then releases it before any observer is called.
 */
#include "client/KelData/KelNotificationQueue.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"

using namespace engine;

KelNotificationQueue& KelNotificationQueue::sharedNotificationQueue() {
    static KelNotificationQueue mInstance;
    return mInstance;
}

KelNotificationQueue::KelNotificationQueue() {
    Scheduler::shared().schedule({this, &KelNotificationQueue::postNotifications});
}

void KelNotificationQueue::addObserver(Observer observer, const std::string& name) {
    // Must be read before the next statement moves the observer into the lambda.
    const Object* owner = observer.owner();
    auto unwrap = [observer = std::move(observer)](Object* payload) {
        // A payload that is null or not a String reaches the observer as an empty text.
        const auto* text = dynamic_cast<const String*>(payload);
        observer(text ? text->text() : std::string{});
    };
    using Forwarder = Callback<Object*>;
    NotificationCenter::shared().addObserver(name, owner ? Forwarder{owner, unwrap} : Forwarder{unwrap});
}

void KelNotificationQueue::removeObserver(const Object* owner, const std::string& name) {
    NotificationCenter::shared().removeObserver(owner, name);
}

void KelNotificationQueue::postNotification(std::string name, std::string text) {
    enqueue({std::move(name), std::move(text), NotificationArgs::kNextPass});
}

void KelNotificationQueue::postNotificationDelay(std::string name, std::string text, int milliseconds) {
    // A delay of zero or less makes the entry due at the next pass.
    enqueue({std::move(name), std::move(text), getCurrentTime() + milliseconds});
}

bool KelNotificationQueue::hasDueNotifications() const {
    const std::lock_guard lock{sharedNotificaitonQueueLock};
    return std::ranges::any_of(m_pending, [now = getCurrentTime()](const auto& entry) { return entry.due <= now; });
}

std::int64_t KelNotificationQueue::getCurrentTime() {
    return Clock::shared().wallMilliseconds();
}

void KelNotificationQueue::enqueue(NotificationArgs entry) {
    // An entry without a name is dropped silently.
    if (entry.name.empty()) return;
    const std::lock_guard lock{sharedNotificaitonQueueLock};
    m_pending.push_back(std::move(entry));
}

std::vector<NotificationArgs> KelNotificationQueue::takeDue() {
    // A frame never waits for a thread that is posting: the next one delivers.
    const std::unique_lock lock{sharedNotificaitonQueueLock, std::try_to_lock};
    if (!lock) return {};

    const auto isWaiting = [now = getCurrentTime()](const NotificationArgs& entry) { return entry.due > now; };
    // Waiting entries go to the front, and both halves keep their posting order, which the
    // reversed delivery relies on. At time 1000, the entries A (due 0), B (due 5000) and C (due 0)
    // become B, A, C: B stays pending, while A and C are taken.
    const auto firstDue = std::stable_partition(m_pending.begin(), m_pending.end(), isWaiting);
    std::vector<NotificationArgs> due{std::move_iterator{firstDue}, std::move_iterator{m_pending.end()}};
    m_pending.erase(firstDue, m_pending.end());
    return due;
}

void KelNotificationQueue::postNotifications() {
    // Observers run outside the lock, so they may post.
    const std::vector<NotificationArgs> due = takeDue();
    // Newest means last posted, whatever the due times. What an observer posts lands in the
    // pending list, not in this one, so it waits for a later pass.
    for (const NotificationArgs& entry : due | std::views::reverse) {
        NotificationCenter::shared().post(entry.name, make<String>(entry.text).get());
    }
}
