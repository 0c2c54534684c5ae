#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "tests/support/TemporaryDirectory.h"

namespace engine {
class Offscreen;
}

/// The engine, set up for one test: an empty running scene, a fresh writable directory and a clock that moves only
/// with the frames. Any error that is logged and not taken fails the test.
///
///     Stage stage;
///     auto& sprite = stage.scene().add<Sprite>("Leaf-1.png");
///     stage.run(0.5);
///     stage.tap(sprite);
class Stage {
public:
    static constexpr float kFrame = 1.0f / 60;
    /// The wall clock at the start: noon in China on Monday, 6 January 2025.
    static constexpr std::int64_t kStartMilliseconds = 1'736'136'000'000;

    explicit Stage(engine::Size frameSize = {1280, 720});
    ~Stage();

    /// The running scene.
    engine::Scene& scene() const { return *engine::Director::shared().runningScene(); }
    /// Makes a scene the only one, and runs the frame that enters it.
    template <class T, class... Args>
    T& show(Args&&... args) {
        const auto scene = engine::make<T>(std::forward<Args>(args)...);
        engine::Director::shared().runScene(scene);
        runFrames();
        return *scene;
    }

    // Time

    void runFrames(int count = 1);
    void run(double seconds);
    /// Runs frames until `done` holds; false when it still does not after that many seconds of game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, double seconds = 10);

    // The finger, in window coordinates. A frame follows each step.

    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void release();
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(node.windowBounds().centre()); }
    /// Presses, moves in even steps and releases.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    /// `listener` is called whenever the finger is about to come down.
    void beforeEachTouch(std::function<void()> listener) { m_beforeTouch = std::move(listener); }

    // Pictures. The GL context is made when the first is asked for.

    /// Returns once the frame is drawn to the end.
    void draw();
    engine::Image picture();
    /// Draws a frame and gives the pixel at a point in window coordinates.
    engine::Color colorAt(engine::Vec2 point);
    /// Saves a picture as `shots/<name>.png` in the build folder.
    void shot(const std::string& name);
    /// The next picture is drawn in a new GL context.
    void loseContext();

    // What happened

    /// The errors logged since the last call, which no longer fail the test.
    std::vector<std::string> takeErrors();
    /// Whether any line of the log holds that text.
    bool hasLogged(std::string_view text) const { return !loggedLines(text).empty(); }
    /// How many lines of the log hold it.
    std::size_t timesLogged(std::string_view text) const { return loggedLines(text).size(); }
    /// The lines of the log that hold that text, the oldest first.
    std::vector<std::string> loggedLines(std::string_view text) const;
    /// Every sound effect played so far.
    const std::vector<std::string>& effects() const { return m_effects; }

    // Assets of a test's own, found beside the packaged ones

    void addAsset(const std::string& name, std::string_view content);
    void addPicture(const std::string& name, const engine::Image& image);

private:
    std::string ownAssetPath(const std::string& name);

    TemporaryDirectory m_writable;
    std::string m_packagedAssets;
    std::unique_ptr<TemporaryDirectory> m_ownAssets;
    std::unique_ptr<engine::Offscreen> m_offscreen;
    engine::Vec2 m_finger;
    std::function<void()> m_beforeTouch;
    std::vector<std::string> m_effects;
    mutable std::mutex m_logLock;
    std::vector<std::string> m_log;
    std::vector<std::string> m_errors;
};

namespace engine {
void PrintTo(Color color, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
}  // namespace engine

namespace glm {
void PrintTo(vec2 point, std::ostream* out);
}
