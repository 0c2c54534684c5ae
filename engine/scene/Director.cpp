/*
 * Runs the frames over a stack of scenes. The calls that change the stack only edit `m_stack` and
 * park removed scenes in `m_dropped`; `changeScene` later compares the top with `m_running` and
 * sends the exit, clean-up and enter calls. `update` does that first, then timers, actions and
 * focus, and last frees the objects kept for the frame. A scene can thus replace itself from its
 * own handler without being destroyed under it.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Keyboard.h"

namespace engine {
namespace {

// From here a ground that lies back by about 40 degrees keeps, at its near edge, the same scale in both directions.
constexpr float kEyeDistanceInFrameHeights = 1.337f;

}  // namespace

Director& Director::shared() {
    static Immortal<Director> director;
    return director.value;
}

float Director::eyeDistance() const {
    return m_frameSize.height * kEyeDistanceInFrameHeights;
}

void Director::runScene(Ref<Scene> scene) {
    while (!m_stack.empty()) dropTopScene();
    pushScene(std::move(scene));
}

void Director::pushScene(Ref<Scene> scene) {
    m_stack.push_back(std::move(scene));
    m_ended = false;
}

void Director::replaceScene(Ref<Scene> scene) {
    if (!m_stack.empty()) dropTopScene();
    pushScene(std::move(scene));
}

void Director::popScene() {
    if (!m_stack.empty()) dropTopScene();
}

void Director::dropTopScene() {
    m_dropped.push_back(std::move(m_stack.back()));
    m_stack.pop_back();
}

void Director::changeScene() {
    const auto top = [this] { return m_stack.empty() ? nullptr : m_stack.back().get(); };
    if (m_running == top() && m_dropped.empty()) return;

    if (m_running && m_running != top()) m_running->exit();
    // The stack is read afresh, since an exit handler may have changed it.
    m_ended = m_stack.empty();
    m_running = top();
    // The old scenes go first, so that their destructors cannot undo what the new one does as it enters.
    for (const Ref<Scene>& scene : std::exchange(m_dropped, {})) {
        // A scene that was dropped and pushed again before this frame keeps its actions and
        // timers.
        if (std::ranges::find(m_stack, scene) == m_stack.end()) scene->cleanUp();
    }
    if (m_running) m_running->enter();
}

void Director::releaseKept() {
    // A destructor may remove further nodes.
    while (!m_kept.empty()) std::exchange(m_kept, {});
}

void Director::update(float seconds) {
    if (m_endRequested) return shutDown();

    changeScene();
    Scheduler::shared().update(seconds);
    ActionRunner::shared().update(seconds);
    // Must come before `releaseKept`: a node removed in this frame is still alive here and can
    // hear that it lost the focus.
    Keyboard::shared().update();
    releaseKept();
}

void Director::tick() {
    if (!m_animating && !m_endRequested) return;
    const double now = Clock::shared().now();
    // The first call after a start has no earlier time and passes 0 seconds, so a pause is not
    // made up for.
    const double last = std::exchange(m_lastTick, now).value_or(now);
    update(static_cast<float>(now - last));
}

void Director::draw() {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(m_frameSize, eyeDistance());
    if (m_running) Node::drawChild(renderer, *m_running);
    renderer.endFrame();
}

void Director::startAnimation() {
    if (!m_animating) m_lastTick.reset();
    m_animating = true;
}

void Director::shutDown() {
    Keyboard::shared().clearFocus();
    // Runs at least once, to release scenes already popped, and again while exit handlers or
    // destructors push new ones.
    do {
        while (!m_stack.empty()) dropTopScene();
        changeScene();
        releaseKept();
    } while (!m_stack.empty());
    m_endRequested = false;
    m_ended = true;
}

void Director::pressBackKey() {
    if (m_running) m_running->onBackKey();
}

void Director::showMessageBox(const std::string& text, const std::string& title) const {
    log::info("%s: %s", title.c_str(), text.c_str());
    if (m_messageBox) m_messageBox(text, title);
}

}  // namespace engine
