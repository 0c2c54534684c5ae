#include "engine/core/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static Immortal<NotificationCenter> centre;
    return centre.value;
}

void NotificationCenter::addObserver(std::string_view name, Callback<Object*> observer, const Object* filter) {
    auto& observers = m_observers[std::string{name}];
    // The dead go first, since a new object may have the address of one of them.
    std::erase_if(observers, [](const auto& known) { return !known->callback; });

    const auto hasSameOwner = [&](const auto& known) { return known->callback.owner() == observer.owner(); };
    if (observer.owner() && std::ranges::any_of(observers, hasSameOwner)) return;
    observers.push_back(std::make_shared<Observer>(std::move(observer), filter));
}

void NotificationCenter::removeObserver(const Object* owner, std::string_view name) {
    const auto found = m_observers.find(name);
    if (found == m_observers.end()) return;

    for (const auto& observer : found->second) observer->removed = observer->callback.owner() == owner;
    std::erase_if(found->second, [](const auto& observer) { return observer->removed; });
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    const auto found = m_observers.find(name);
    if (found == m_observers.end()) return;

    for (const auto& observer : std::vector{found->second}) {
        if (!observer->removed && (!observer->filter || observer->filter == payload)) observer->callback(payload);
    }
}

}  // namespace engine
