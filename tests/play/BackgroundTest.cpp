// The game put aside by its host and taken up again.

#include "client/Classes/StartUp.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "tests/player/Player.h"

using namespace engine;

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr double kAway = 5;
constexpr double kBack = 0.25;
constexpr float kMarkerSpeed = 100;

/// The host's frame loop runs by the wall clock, which the test moves.
void tickAfter(double seconds) {
    Clock::shared().advance(seconds);
    Director::shared().tick();
}

TEST(Background, PausesTheMusicAndTheFramesAndTheForegroundResumesBoth) {
    Player player{Role{}};
    Audio& audio = Audio::shared();
    ASSERT_EQ(audio.musicState(), Audio::MusicState::Playing);
    const std::string music = audio.music();
    Node& marker = BaseScene::running()->getUILayer().addChild(make<Node>());
    marker.run(act::moveBy(1, {kMarkerSpeed, 0}));
    Director::shared().tick();

    StartUp::enterBackground();
    EXPECT_EQ(audio.musicState(), Audio::MusicState::Paused);
    tickAfter(kAway);
    EXPECT_EQ(marker.position(), Vec2(0, 0));

    StartUp::enterForeground();
    EXPECT_EQ(audio.musicState(), Audio::MusicState::Playing);
    EXPECT_EQ(audio.music(), music);
    EXPECT_DOUBLE_EQ(Director::shared().animationInterval(), kFrameInterval);
    // The time away is not played out at once.
    tickAfter(0);
    EXPECT_EQ(marker.position(), Vec2(0, 0));
    tickAfter(kBack);
    EXPECT_NEAR(marker.position().x, kMarkerSpeed * kBack, 0.01);
}

}  // namespace
