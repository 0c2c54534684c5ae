#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

/// A notification that waits for its frame.
struct NotificationArgs {
    static constexpr std::int64_t kNextPass = 0;

    std::string name;
    std::string text;
    /// In milliseconds since the Unix epoch.
    std::int64_t due = kNextPass;
};

/// Lets screens tell one another, by name, that something happened: on the next frame or after a delay. There is one
/// queue, and it lives as long as the process. Any thread may post; everything else belongs to the main thread.
///
/// The notifications that are due in one frame arrive newest first, and none can be taken back.
class KelNotificationQueue : public engine::Object {
public:
    using Observer = engine::Callback<const std::string&>;

    /// The first call must come from the main thread.
    static KelNotificationQueue& sharedNotificationQueue();

    /// `addObserver({this, &Hub::onMapChosen}, "MainScene::mapSwitchEvent")`. An owner observes a name at most once,
    /// and until it is destroyed.
    void addObserver(Observer observer, const std::string& name);
    void removeObserver(const engine::Object* owner, const std::string& name);

    void postNotification(std::string name, std::string text = {});
    void postNotificationDelay(std::string name, std::string text, int milliseconds);

    /// Whether a notification is waiting that the next frame would deliver.
    bool hasDueNotifications() const;
    /// Milliseconds since the Unix epoch, by the engine's clock.
    static std::int64_t getCurrentTime();

private:
    KelNotificationQueue();

    void enqueue(NotificationArgs entry);
    std::vector<NotificationArgs> takeDue();
    void postNotifications();

    /// Guards `m_pending`.
    mutable std::mutex sharedNotificaitonQueueLock;
    std::vector<NotificationArgs> m_pending;
};

inline KelNotificationQueue& notifications() {
    return KelNotificationQueue::sharedNotificationQueue();
}
