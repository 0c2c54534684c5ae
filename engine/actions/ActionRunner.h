#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Lets time pass for the actions of the nodes on stage. It knows which nodes have any, so a frame visits no others.
class ActionRunner {
public:
    static ActionRunner& shared();

    void run(Node& node, Ref<Action> action);
    static void stopAll(Node& node);
    /// One frame's work; the director calls it.
    void update(float seconds);

    /// For the action whose turn it is: a move of `node` begins.
    void beginMove(Node& node) const { node.m_mover = m_currentOrder; }
    /// Has no effect once an action that was run later has moved the node since `beginMove`.
    void move(Node& node, Vec2 position) const;

private:
    struct Entry {
        Node* node;
        Lifetime lifetime;
    };

    void advance(Node& node, float seconds);
    void forgetIdleNodes();

    std::vector<Entry> m_nodes;
    std::uint64_t m_runs = 0;
    std::uint64_t m_runsBeforeFrame = 0;
    std::uint64_t m_currentOrder = 0;
};

}  // namespace engine
