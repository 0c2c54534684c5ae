/*
 * Puts the engine's shared singletons into a known state for one test and drives them by hand. Log
 * lines and sound effects reach the Stage through callbacks that capture it, so the destructor
 * detaches these before the members go. Time passes only through runFrames(), which the touch
 * helpers and show() call too, so a test sees each step already processed. Drawing is separate:
 * frames run without a picture until one is asked for.
 */
#include "tests/support/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Touch.h"

using namespace engine;
namespace fs = std::filesystem;

Stage::Stage(Size frameSize) : m_packagedAssets{files::assetDirectory()} {
    // The same renderer on every machine, and without threads of its own, since tests run side by side.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*overwrite=*/0);
    // Without overwriting, a value already set in the environment wins.
    setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);

    log::setSink([this](log::Level level, const std::string& line) {
        const std::scoped_lock lock{m_logLock};
        m_log.push_back(line);
        if (level == log::Level::Error) m_errors.push_back(line);
    });
    files::setWritableDirectory(m_writable.path());
    Clock::shared().stepByHand(kStartMilliseconds);
    Audio::shared().setEffectListener([this](const std::string& name) { m_effects.push_back(name); });
    Director::shared().setFrameSize(frameSize);
    // This runs a frame, so a test begins one frame after kStartMilliseconds.
    show<Scene>();
}

Stage::~Stage() {
    TouchDispatcher::shared().cancel();
    Director::shared().shutDown();
    Audio::shared().end();
    Audio::shared().setEffectListener({});
    // m_offscreen is a member and outlives this body, so a context still held exists while
    // textures are purged.
    Texture::purgeCache();
    files::setAssetDirectory(m_packagedAssets);
    // Removed only after the shutdown, so errors logged during it still count below.
    log::setSink({});
    for (const std::string& error : takeErrors()) ADD_FAILURE() << "Logged error: " << error;
}

void Stage::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Clock::shared().advance(kFrame);
        Director::shared().update(kFrame);
    }
}

void Stage::run(double seconds) {
    // Rounds because kFrame is a float slightly above 1/60: 0.5 / kFrame is just under 30, which
    // truncation would make 29 frames.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool Stage::runUntil(const std::function<bool()>& done, double seconds) {
    // The condition is checked before the time, so it may hold at once, without a frame, or after
    // the very last one.
    for (; !done(); seconds -= kFrame) {
        if (seconds <= 0) return false;
        runFrames();
    }
    return true;
}

void Stage::press(Vec2 point) {
    if (m_beforeTouch) m_beforeTouch();
    // The point is kept because release() takes none and lifts the finger where it last was.
    TouchDispatcher::shared().begin(m_finger = point);
    runFrames();
}

void Stage::moveTo(Vec2 point) {
    TouchDispatcher::shared().move(m_finger = point);
    runFrames();
}

void Stage::release() {
    TouchDispatcher::shared().end(m_finger);
    runFrames();
}

void Stage::tap(Vec2 point) {
    press(point);
    release();
}

void Stage::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    // Starts at 1 since press() already covers `from`; with 10 frames the moves go from a tenth of
    // the way to exactly `to`.
    for (int step = 1; step <= frames; ++step) moveTo(glm::mix(from, to, static_cast<double>(step) / frames));
    release();
}

void Stage::draw() {
    if (!m_offscreen) m_offscreen = std::make_unique<Offscreen>(Director::shared().frameSize());
    Director::shared().draw();
    m_offscreen->finish();
}

Image Stage::picture() {
    draw();
    return m_offscreen->read();
}

Color Stage::colorAt(Vec2 point) {
    const Image image = picture();
    // Window y counts up from the bottom, image rows down from the top: in a height of 720, y = 0
    // reads row 719. The point must lie inside the frame.
    const Pixel pixel = image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
    return {pixel.r, pixel.g, pixel.b};
}

void Stage::shot(const std::string& name) {
    const fs::path folder = (fs::path{m_packagedAssets} / ".." / "shots").lexically_normal();
    fs::create_directories(folder);
    EXPECT_TRUE(picture().savePng(folder / (name + ".png"))) << "Cannot save the shot " << name;
}

void Stage::loseContext() {
    m_offscreen.reset();
}

std::vector<std::string> Stage::takeErrors() {
    const std::scoped_lock lock{m_logLock};
    // Only m_errors is emptied; loggedLines() still finds these lines in m_log.
    return std::exchange(m_errors, {});
}

std::vector<std::string> Stage::loggedLines(std::string_view text) const {
    const std::scoped_lock lock{m_logLock};
    std::vector<std::string> lines;
    std::ranges::copy_if(m_log, std::back_inserter(lines),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return lines;
}

std::string Stage::ownAssetPath(const std::string& name) {
    // The first asset added moves the engine to a directory of links to the packaged ones; later
    // calls reuse it.
    if (!m_ownAssets) {
        m_ownAssets = std::make_unique<TemporaryDirectory>();
        for (const auto& asset : fs::directory_iterator{m_packagedAssets}) {
            fs::create_symlink(asset, m_ownAssets->path() / asset.path().filename());
        }
        files::setAssetDirectory(m_ownAssets->path());
    }
    // Writing through a link would change the packaged file.
    std::string path = m_ownAssets->path() + name;
    // Removes the link, not its target, and does nothing when the name is new.
    fs::remove(path);
    return path;
}

void Stage::addAsset(const std::string& name, std::string_view content) {
    EXPECT_TRUE(files::write(ownAssetPath(name), content));
}

void Stage::addPicture(const std::string& name, const Image& image) {
    EXPECT_TRUE(image.savePng(ownAssetPath(name)));
}

// GoogleTest finds PrintTo by argument-dependent lookup, so each overload lives in its type's
// namespace.
void engine::PrintTo(Color color, std::ostream* out) {
    *out << format("rgb(%d, %d, %d)", color.r, color.g, color.b);
}

void engine::PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void glm::PrintTo(vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
