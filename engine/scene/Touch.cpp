/*
 * Carries one touch from its begin to its end or cancellation. A begin offers it to a sorted copy
 * of the entries and collects those that claim it; moves and the finish go to these claimants
 * alone. Listeners may change the entries or start another touch from inside a callback, so the
 * loops run over copies, and a changed m_serial tells a delivery that its touch is over.
 */
#include "engine/scene/Touch.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// A key by which nodes sort in drawing order: the place among its siblings of each ancestor, from the root down.
std::vector<double> drawingKey(const Node& node) {
    const auto own = node.children();
    // A node's own content comes just after the children that lie behind it.
    const auto behind = std::ranges::count_if(own, [](const Ref<Node>& child) { return child->z() < 0; });
    // With two children at negative z this is 1.5, which sorts after the places 0 and 1 of those
    // two and before place 2.
    std::vector<double> key{static_cast<double>(behind) - 0.5};

    for (const Node* step = &node; step->parent(); step = step->parent()) {
        const auto siblings = step->parent()->children();
        key.push_back(static_cast<double>(std::ranges::find(siblings, step, &Ref<Node>::get) - siblings.begin()));
    }
    // The walk went from the node up, but vectors compare from the front, so the root's level must
    // come first.
    std::ranges::reverse(key);
    return key;
}

}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static Immortal<TouchDispatcher> dispatcher;
    return dispatcher.value;
}

void TouchDispatcher::add(Entry entry) {
    remove(*entry.node);
    m_entries.push_back(std::move(entry));
}

void TouchDispatcher::remove(const Node& node) {
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.node == &node || entry.lifetime.expired(); });
}

bool TouchDispatcher::isListening(const Entry& entry) const {
    return !entry.lifetime.expired() && entry.node->isOnStage() &&
           std::ranges::find(m_entries, entry.node, &Entry::node) != m_entries.end();
}

std::vector<TouchDispatcher::Entry> TouchDispatcher::listenersInOrder() {
    std::vector<Entry> listeners = m_entries;
    // Filtering has to precede sorting, because drawingKey follows the node pointers.
    std::erase_if(listeners, [this](const Entry& entry) { return !isListening(entry); });
    std::ranges::sort(listeners, [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : drawingKey(*a.node) > drawingKey(*b.node);
    });
    return listeners;
}

void TouchDispatcher::begin(Vec2 point) {
    cancel();
    const unsigned serial = ++m_serial;
    const Touch touch = m_touch = {point, point, point};

    for (const Entry& entry : listenersInOrder()) {
        if (!isListening(entry)) continue;
        const bool claimed = entry.listener->onTouchBegan(touch);
        // The listener has started or finished a touch itself, so this one is over. Its claim came
        // too late for finish to see, hence the cancellation here, unless the node has claimed the
        // newer touch.
        if (serial != m_serial) {
            const bool claimsNewTouch = std::ranges::find(m_claimants, entry.node, &Entry::node) != m_claimants.end();
            if (claimed && !claimsNewTouch) entry.listener->onTouchCancelled(touch);
            return;
        }
        if (!claimed) continue;
        m_claimants.push_back(entry);
        if (entry.swallow == Swallow::Yes) return;
    }
}

void TouchDispatcher::move(Vec2 point) {
    const unsigned serial = m_serial;
    const Touch touch = m_touch = {point, m_touch.position, m_touch.start};
    for (const Entry& entry : std::vector{m_claimants}) {
        if (serial == m_serial && isListening(entry)) entry.listener->onTouchMoved(touch);
    }
}

void TouchDispatcher::end(Vec2 point) {
    m_touch = {point, m_touch.position, m_touch.start};
    finish(false);
}

void TouchDispatcher::cancel() {
    finish(true);
}

void TouchDispatcher::finish(bool cancelled) {
    ++m_serial;
    const Touch touch = m_touch;
    // Emptying the member first lets a begin inside a callback collect claimants of its own.
    for (const Entry& entry : std::exchange(m_claimants, {})) {
        if (entry.lifetime.expired()) continue;
        if (cancelled || !isListening(entry)) {
            entry.listener->onTouchCancelled(touch);
        } else {
            entry.listener->onTouchEnded(touch);
        }
    }
}

}  // namespace engine
