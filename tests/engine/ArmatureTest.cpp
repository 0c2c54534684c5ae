/*
 * Tests armatures from loading to drawing, using one tiny model written as JSON. The fixture
 * registers the model, its sheet and its picture with the stage; addSignal then loads and places
 * the model and routes its movement events through record into m_events. Tests move time forward
 * through m_stage, then compare the recorded events, sampled pixels or logged errors with what the
 * JSON implies.
 */
#include <gmock/gmock.h>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/render/Texture.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A white bar, 40 long, on an arm that points right from 100 above the origin.
constexpr const char* kSignal = R"({
    "sheets": ["signal0"], "bounds": [-10, -100, 40, 100],
    "bones": [{"name": "post", "at": [0, -100]}, {"name": "arm", "parent": "post", "at": [0, 0]}],
    "skin": [{"bone": "arm", "piece": "bar", "box": [20, -5, 40, 10]}],
    "movements": [
        {"name": "Idle", "loop": true, "seconds": 0.5},
        {"name": "Drop", "seconds": 1,
         "tracks": {"post": [{"time": 0}, {"time": 1, "turn": 90, "ease": "linear"}]}}]})";

class ArmatureTest : public testing::Test {
protected:
    // The assets must be registered before addSignal loads the model: "signal" is read from
    // signal.ExportJson, whose sheet signal0 leads to the plist and the picture. The plist defines
    // the piece "bar" that the skin refers to.
    ArmatureTest() {
        m_stage.addPicture("signal0.png", Image{4, 4, {255, 255, 255, 255}});
        m_stage.addAsset("signal0.plist", "<plist><dict><key>bar</key><string>1 1 2 2</string></dict></plist>");
        m_stage.addAsset("signal.ExportJson", kSignal);
    }

    Armature& addSignal() {
        ArmatureLibrary::load("signal");
        Armature& signal = m_stage.scene().add<Armature>("signal");
        signal.setPosition({200, 200});
        signal.onMovement([this](Armature&, MovementEvent event, const std::string& name) { record(event, name); });
        return signal;
    }

    void record(MovementEvent event, const std::string& movement) {
        // Indexed by the event's numeric value, so the order here must follow that of
        // MovementEvent.
        constexpr std::array kNames{"start ", "complete ", "loop "};
        m_events.push_back(kNames[static_cast<std::size_t>(event)] + movement);
    }

    // A default Color equals white, the colour of the untinted bar, so the dark background does
    // not count as lit.
    bool isLit(Vec2 point) { return m_stage.colorAt(point) == Color{}; }

    Stage m_stage;
    std::vector<std::string> m_events;
};

}  // namespace

TEST_F(ArmatureTest, ALoopReportsEveryPassAndASinglePlayOnlyItsEnd) {
    Armature& signal = addSignal();
    signal.play("Idle");
    m_stage.runFrames(60);
    // Index 0 is Idle, which the model marks as looping; Loop::Once overrides that, so this play
    // ends in "complete" instead of "loop".
    signal.play(0, Loop::Once);
    m_stage.run(2);

    EXPECT_THAT(m_events, ElementsAre("start Idle", "loop Idle", "loop Idle", "start Idle", "complete Idle"));
    EXPECT_FALSE(signal.isPlaying());
}

TEST_F(ArmatureTest, AHandlerMayStartAnotherMovementOrRemoveTheArmature) {
    Armature& signal = addSignal();
    signal.play("Drop");
    // This handler takes the place of the one from addSignal. It records after acting, so the
    // nested start of Idle is noted before "complete Drop". The movement name is also read after
    // play() and remove(), so it must stay valid through both.
    signal.onMovement([this](Armature& sender, MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Complete) sender.play("Idle");
        if (event == MovementEvent::LoopComplete) sender.remove();
        record(event, movement);
    });
    // Drop lasts 1 second and a pass of Idle 0.5, so the remaining 1.5 seconds would bring more
    // loops if the removed armature still ran.
    m_stage.run(3);

    EXPECT_THAT(m_events, ElementsAre("start Drop", "start Idle", "complete Drop", "loop Idle"));
}

TEST_F(ArmatureTest, BonesCarryTheirChildrenAndHoldTheLastFrame) {
    Armature& signal = addSignal();
    EXPECT_TRUE(isLit({240, 300}));

    signal.play("Drop");
    m_stage.run(0.5);
    // Half of the linear 90 degree turn is 45 degrees clockwise. The bar's middle, 40 along the
    // arm from the post at (200, 300), is then about 28 to the right and 28 down.
    EXPECT_TRUE(isLit({228, 272}));
    m_stage.run(2);
    EXPECT_TRUE(isLit({200, 260}));
    EXPECT_FALSE(isLit({240, 300}));

    signal.setColor({255, 0, 0});
    signal.setOpacity(128);
    // The white bar takes the red tint, and opacity 128 over black leaves about half of it.
    const Color faded = m_stage.colorAt({200, 260});
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_EQ(faded.g, 0);
}

TEST_F(ArmatureTest, AnEmptyOneTakesItsModelLaterAndKeepsItWhenItIsUnloaded) {
    Armature& signal = m_stage.scene().add<Armature>();
    signal.setPosition({200, 200});
    // Played while there is no model yet; the later setModel must still succeed.
    signal.play(0);
    ArmatureLibrary::load("signal");
    ASSERT_TRUE(signal.setModel("signal"));
    // From here on only the armature itself keeps the model and its texture alive, and the checks
    // below still need both.
    ArmatureLibrary::unload("signal");
    ArmatureLibrary::unload("never loaded");
    Texture::purgeCache();

    // The model's y axis points down: bounds from -100 to 0 become 0 to 100 above the node, and
    // the left edge is 200 - 10 = 190.
    EXPECT_EQ(signal.bounds().origin, Vec2(190, 200));
    EXPECT_EQ(signal.size(), Size(40, 100));
    EXPECT_TRUE(isLit({240, 300}));
}

TEST_F(ArmatureTest, BackgroundLoadingAnswersInALaterFrameEvenWhenItFails) {
    int answers = 0;
    ArmatureLibrary::loadAsync("signal", [&] { ++answers; });
    ArmatureLibrary::loadAsync("absent", [&] { ++answers; });
    // Neither callback may run inside loadAsync itself, so callers can finish their own setup
    // first.
    EXPECT_EQ(answers, 0);

    m_stage.runFrames();
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(ArmatureLibrary::find("signal"));
    EXPECT_THAT(m_stage.takeErrors(), ElementsAre(HasSubstr("absent.ExportJson")));
}

TEST_F(ArmatureTest, APreparedModelIsAddedAndItsFaultLoggedOnlyByItsLoad) {
    // The library outlives each test.
    ArmatureLibrary::unload("twin");
    m_stage.addAsset("twin.ExportJson", kSignal);
    // Preparing makes nothing visible to find() and keeps quiet about the missing file; the error
    // appears once load() asks for it.
    ArmatureLibrary::prepare("twin");
    ArmatureLibrary::prepare("absent");
    EXPECT_FALSE(ArmatureLibrary::find("twin"));
    EXPECT_THAT(m_stage.takeErrors(), IsEmpty());

    EXPECT_TRUE(ArmatureLibrary::load("twin"));
    EXPECT_FALSE(ArmatureLibrary::load("absent"));
    EXPECT_TRUE(ArmatureLibrary::find("twin"));
    EXPECT_THAT(m_stage.takeErrors(), ElementsAre(HasSubstr("absent.ExportJson")));
}

TEST_F(ArmatureTest, ADamagedDescriptionIsRefusedByName) {
    // In order: broken JSON, a bone that is its own parent, a piece absent from the sheet, a
    // movement of no length, and a track whose first key comes after its second.
    const std::pair<std::string, std::string> damages[] = {
        {R"("sheets")", "sheets"},
        {R"("parent": "post")", R"("parent": "arm")"},
        {R"("piece": "bar")", R"("piece": "rod")"},
        {R"("seconds": 0.5)", R"("seconds": 0)"},
        {R"({"time": 0})", R"({"time": 2})"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string text = kSignal;
        // If the sound text no longer occurred in kSignal, find() would give npos and replace()
        // would throw, so these pairs must be kept in step with the model.
        m_stage.addAsset("broken.ExportJson", text.replace(text.find(sound), sound.size(), damaged));

        EXPECT_FALSE(ArmatureLibrary::load("broken")) << damaged;
        EXPECT_THAT(m_stage.takeErrors(), ElementsAre(HasSubstr("broken.ExportJson"))) << damaged;
    }
}

TEST_F(ArmatureTest, AnUnknownMovementIsAnErrorAndChangesNothing) {
    Armature& signal = addSignal();
    // The model has movements 0 and 1, so 2 is the first index past the end.
    signal.play(2);
    signal.play("Dance");

    EXPECT_EQ(m_stage.takeErrors().size(), 2u);
    EXPECT_THAT(m_events, IsEmpty());
}
