#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

/// Keeps the stack of scenes and runs the frames. There is one for the process; the host drives it.
class Director {
public:
    using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;

    static Director& shared();

    /// The size of the game's picture, in which all window coordinates are given. The host sets it before start-up.
    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size size) { m_frameSize = size; }
    /// How far in front of the frame's centre the viewer's eye is, for the nodes that are seen in perspective.
    float eyeDistance() const;

    // The stack changes at once; the running scene follows at the start of the next frame.

    /// Empties the stack and puts `scene` on it.
    void runScene(Ref<Scene> scene);
    void pushScene(Ref<Scene> scene);
    void replaceScene(Ref<Scene> scene);
    /// Popping the last scene ends the game.
    void popScene();
    /// The root first.
    std::span<const Ref<Scene>> scenes() const { return m_stack; }
    /// Null before the first frame and after the end.
    Scene* runningScene() const { return m_running.get(); }

    // Frames

    /// One frame's work: the change of scene, actions, timers. It needs no GL context.
    void update(float seconds);
    /// Updates by the time that the clock says has passed since the last call. Does nothing while stopped.
    void tick();
    /// Draws the running scene into the current GL context.
    void draw();

    double animationInterval() const { return m_animationInterval; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    void stopAnimation() { m_animating = false; }
    void startAnimation();

    /// Asks for the end of the game: the next frame releases every scene, and then the host quits. Any thread may ask.
    void end() { m_endRequested = true; }
    bool hasEnded() const { return m_ended; }
    /// Releases every scene now. For the host, between frames.
    void shutDown();

    void keepUntilFrameEnd(Ref<Object> object) { m_kept.push_back(std::move(object)); }

    // The platform

    void pressBackKey();
    void showMessageBox(const std::string& text, const std::string& title) const;
    /// Without a handler a message box is only logged.
    void setMessageBoxHandler(MessageBoxHandler handler) { m_messageBox = std::move(handler); }

private:
    void dropTopScene();
    void changeScene();
    void releaseKept();

    Size m_frameSize{1280, 720};
    std::vector<Ref<Scene>> m_stack;
    Ref<Scene> m_running;
    /// Taken off the stack since the last change of scene.
    std::vector<Ref<Scene>> m_dropped;
    std::vector<Ref<Object>> m_kept;
    MessageBoxHandler m_messageBox;
    std::optional<double> m_lastTick;
    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    std::atomic<bool> m_endRequested = false;
    bool m_ended = false;
};

}  // namespace engine
