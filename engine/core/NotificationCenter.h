#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// Tells observers by name that something happened, at once and in the order in which they were added. Observers may
/// be added and removed during a post; one that is added then hears only later posts.
class NotificationCenter {
public:
    static NotificationCenter& shared();

    /// An owner observes a name once: a repeat is ignored. With a `filter`, only posts of that very object are heard.
    void addObserver(std::string_view name, Callback<Object*> observer, const Object* filter = nullptr);
    void removeObserver(const Object* owner, std::string_view name);
    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Observer {
        Callback<Object*> callback;
        const Object* filter = nullptr;
        bool removed = false;
    };

    std::map<std::string, std::vector<std::shared_ptr<Observer>>, std::less<>> m_observers;
};

}  // namespace engine
