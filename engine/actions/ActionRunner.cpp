/*
 * Hands each frame's time to the running actions, node by node. `run` numbers the action, starts
 * it and enters its node in the list once; `update` walks that list and drops nodes that are gone
 * or idle. The run numbers decide which actions wait for the next frame and which of several moves
 * may set a node's position.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {

ActionRunner& ActionRunner::shared() {
    static Immortal<ActionRunner> runner;
    return runner.value;
}

void ActionRunner::run(Node& node, Ref<Action> action) {
    action->m_runOrder = ++m_runs;
    action->start(node);
    // An action that is run again while still in the list keeps its place and only gets a new
    // number.
    if (std::ranges::find(node.m_actions, action) == node.m_actions.end()) node.m_actions.push_back(std::move(action));
    if (!std::exchange(node.m_knownToRunner, true)) m_nodes.push_back({&node, node.lifetime()});
}

void ActionRunner::stopAll(Node& node) {
    // The node's list is emptied first, so what an `onStop` runs on the node goes into a new list
    // and is not stopped here.
    for (const Ref<Action>& action : std::exchange(node.m_actions, {})) action->stop();
}

void ActionRunner::move(Node& node, Vec2 position) const {
    // If run 7 began the latest move, run 5 is turned away here, while 7 itself passes.
    if (node.m_mover > m_currentOrder) return;
    beginMove(node);
    node.setPosition(position);
}

void ActionRunner::update(float seconds) {
    m_runsBeforeFrame = m_runs;
    bool anyIdle = false;
    // By index, since callbacks may run further actions.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        Node* node = m_nodes[i].lifetime.expired() ? nullptr : m_nodes[i].node;
        if (node) advance(*node, seconds);
        anyIdle |= !node || node->m_actions.empty();
    }
    if (anyIdle) forgetIdleNodes();
}

void ActionRunner::forgetIdleNodes() {
    std::erase_if(m_nodes, [](const Entry& entry) {
        // Tested first, because the node pointer must not be followed once the node is gone.
        if (entry.lifetime.expired()) return true;
        entry.node->m_knownToRunner = !entry.node->m_actions.empty();
        return !entry.node->m_knownToRunner;
    });
}

void ActionRunner::advance(Node& node, float seconds) {
    bool anyEnded = false;
    for (std::size_t i = 0; i < node.m_actions.size() && node.isOnStage(); ++i) {
        // Holds a reference of its own, since a callback may empty the list or make it grow while
        // the action is at work.
        const Ref<Action> action = node.m_actions[i];
        // What a callback has run in this frame starts in the next, so a chain of callbacks cannot hold up the frame.
        if (action->m_runOrder > m_runsBeforeFrame) continue;
        m_currentOrder = action->m_runOrder;
        action->advance(seconds);
        anyEnded |= !action->isRunning();
    }
    if (anyEnded) std::erase_if(node.m_actions, [](const Ref<Action>& action) { return !action->isRunning(); });
}

}  // namespace engine
