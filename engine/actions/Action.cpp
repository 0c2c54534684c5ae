/*
 * Runs the life of an action: `start` binds it to a node, `advance` feeds it time and `stop` lets
 * the node go. `m_begun` tells being bound from having received time, so that `onStop` is called
 * only after `onStart`.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {

Action::Action(float duration) : m_duration{std::max(0.0f, duration)} {}

void Action::start(Node& target) {
    m_target = &target;
    m_begun = false;
    onPrepare();
}

float Action::advance(float seconds) {
    if (!isRunning()) return seconds;
    if (!std::exchange(m_begun, true)) onStart();

    const float leftOver = onAdvance(seconds);
    // A callback may have stopped the action, or started it afresh. Stopping it here would then
    // end the new run.
    if (leftOver == kUnfinished || !isUnderWay()) return 0;
    stop();
    return leftOver;
}

void Action::stop() {
    if (isRunning() && std::exchange(m_begun, false)) onStop();
    m_target = nullptr;
}

float IntervalAction::onAdvance(float seconds) {
    m_elapsed += seconds;
    if (m_elapsed + kTimeTolerance < duration()) {
        update(static_cast<float>(m_elapsed / duration()));
        return kUnfinished;
    }
    update(1);
    // With a duration of 0.5, 0.4 elapsed and 0.25 more given, 0.15 is left over.
    return static_cast<float>(std::max(0.0, m_elapsed - duration()));
}

}  // namespace engine
