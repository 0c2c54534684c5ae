#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// The one finger, in window coordinates.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

/// Mixed into a node that takes touches.
class TouchListener {
public:
    /// True claims the touch: only then do its moves and its end or cancellation follow.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    /// Also comes in place of the end when the node has left the stage meanwhile.
    virtual void onTouchCancelled(const Touch&) {}

protected:
    ~TouchListener() = default;
};

/// Whether a claimed touch is kept from the listeners that come later.
enum class Swallow { Yes, No };

/// Offers each touch to the listeners on stage: the lowest priority first, and among equals the one drawn on top.
class TouchDispatcher {
public:
    static constexpr int kGuiPriority = 5;

    static TouchDispatcher& shared();

    /// The node listens whenever it is on stage, until it is removed here or destroyed. Adding it again changes its
    /// terms. It may be added in its constructor.
    template <class ListeningNode>
    void add(ListeningNode& node, int priority, Swallow swallow) {
        add({&node, &node, node.lifetime(), priority, swallow});
    }
    void remove(const Node& node);

    // The host's input and synthetic touches alike; a listener may call these too. A begin cancels a touch in progress.

    void begin(Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();

private:
    struct Entry {
        Node* node;
        TouchListener* listener;
        Lifetime lifetime;
        int priority;
        Swallow swallow;
    };

    void add(Entry entry);
    std::vector<Entry> listenersInOrder();
    bool isListening(const Entry& entry) const;
    void finish(bool cancelled);

    std::vector<Entry> m_entries;
    std::vector<Entry> m_claimants;
    Touch m_touch;
    /// Counts begins and ends, so that a delivery notices when a listener has started another touch.
    unsigned m_serial = 0;
};

}  // namespace engine
