/*
 * Checks the timing and end values of engine actions by running them on a node and advancing the
 * stage by seconds or frames. Actions are built with the `act` functions, started with `run` and
 * then read back through the node's properties. The shared counter records how often a callback in
 * a sequence fires, which shows whether a sequence went on, was repeated or was cut short.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

class Actions : public testing::Test {
protected:
    Ref<Action> count() {
        return act::call([this] { ++calls; });
    }

    Stage stage;
    // The node is created in the stage's scene, so `stage` has to be declared before it.
    Node& node = stage.scene().add<Node>();
    int calls = 0;
};

TEST_F(Actions, MovesPassThroughTheirMiddleAndEndExactlyOnTheirTarget) {
    constexpr Vec2 kStart{0.1f, 0.3f};
    constexpr Vec2 kEnd{100.1f, 0.3f};
    // A function and not a shared object, so that each easing wraps an action of its own.
    const auto straight = [&] { return act::moveTo(1, kEnd); };
    const struct {
        const char* name;
        Ref<Action> action;
        // The position after half the time. The bezier gives (0.3 + 3 * 80.3 + 3 * 80.3 + 0.3) / 8
        // = 60.3 for y. Ease in gives 0.5 squared, a quarter of the way; ease out gives the root,
        // 0.7071; sine gives 1 - cos 45° = 0.2929. The exponential is scaled to end at 1: 0.96875
        // / 0.99902 = 0.9697. Two jumps touch the ground at the middle.
        Vec2 middle;
    } cases[]{
        {"move", straight(), {50.1, 0.3}},
        {"jump", act::jumpTo(1, kEnd, 40), {50.1, 40.3}},
        {"two jumps", act::jumpTo(1, kEnd, 40, 2), {50.1, 0.3}},
        {"bezier", act::bezierTo(1, {0.1, 80.3}, {100.1, 80.3}, kEnd), {50.1, 60.3}},
        {"spline", act::splineThrough(1, {kStart, {20, 70}, kEnd}), {20, 70}},
        {"spline between points", act::splineThrough(1, {kStart, {0, 16}, {100, 16}, kEnd}), {49.99, 17.96}},
        {"ease in", act::easeIn(straight(), 2), {25.1, 0.3}},
        {"ease out", act::easeOut(straight(), 2), {70.81, 0.3}},
        {"sine", act::easeSineIn(straight()), {29.39, 0.3}},
        {"exponential", act::easeExponentialOut(straight()), {97.07, 0.3}},
        {"eased sequence",
         act::easeInOut(act::sequence(act::moveBy(0.5f, {0, 9}), act::moveTo(0.5f, kEnd)), 3),
         {0.1, 9.3}},
    };
    for (const auto& [name, action, middle] : cases) {
        SCOPED_TRACE(name);
        node.setPosition(kStart);
        node.run(action);
        stage.run(0.5);
        EXPECT_LT(glm::distance(node.position(), middle), 0.02) << testing::PrintToString(node.position());
        stage.run(0.5);
        // The middle has a tolerance but the end is compared exactly, so a sum of rounded steps
        // would not do.
        EXPECT_EQ(node.position(), kEnd);
        EXPECT_FALSE(node.hasActions());
    }
}

TEST_F(Actions, ACoordinateThatAMoveDoesNotChangeStaysExact) {
    node.setPosition({123.456f, 0});
    node.run(act::sequence(act::moveTo(1, {123.456f, 50}), act::splineThrough(1, {{123.456f, 50}, {123.456f, 90}})));
    // The condition is watched during the whole run, because interpolating between two equal
    // floats can be off by a rounding error on the way.
    EXPECT_FALSE(stage.runUntil([&] { return node.position().x != 123.456f; }, 2));
}

TEST_F(Actions, OfTwoMovesTheLaterWinsEvenWhenItEndsFirst) {
    node.run(act::sequence(act::moveTo(2, {500, 0}), count()));
    stage.run(0.5);
    // The later move runs from 0.5 to 1 second, the earlier one until 2. After second 1 the
    // earlier move must not pull the node back, yet its sequence still reaches `count`.
    node.run(act::moveTo(0.5f, {0, 70}));
    stage.run(2);

    EXPECT_EQ(node.position(), Vec2(0, 70));
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, RotationTakesTheLongWayAndFadingOutStartsOpaque) {
    // The opacity of 0 has no effect on the fade, which starts at 255: after 1 of 4 seconds it is
    // 255 * 0.75 = 191.25, stored as 191.
    node.setOpacity(0);
    node.run(
        act::spawn(act::rotateTo(2, 64800), act::fadeOut(4), act::tintTo(2, {55, 255, 155}), act::scaleTo(2, {-1, 3})));
    stage.run(1);

    // Half of 64800 degrees, with no reduction to a single turn.
    EXPECT_NEAR(node.rotation(), 32400, 0.1);
    EXPECT_EQ(node.opacity(), 191);
    EXPECT_EQ(node.color(), (Color{155, 255, 205}));
    EXPECT_LT(glm::distance(node.scale(), {0, 2}), 0.001);
}

TEST_F(Actions, StepsThatTakeNoTimeFireAlsoInsideRepeats) {
    node.run(act::sequence(act::moveBy(0, {1, 0}), act::sequence(act::delay(0), count()), act::hide()));
    stage.runFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node.position().x, 1);
    EXPECT_FALSE(node.isVisible());

    // A round that takes no time runs once per frame: 10 frames add 10 calls to the 1 before.
    // Without that limit the repeat would never leave the first frame.
    node.run(act::forever(count()));
    stage.runFrames(10);
    EXPECT_EQ(calls, 11);
}

TEST_F(Actions, RepeatsLoseNoTimeBetweenRounds) {
    node.run(act::forever(act::sequence(act::rotateBy(0.025f, 1), count())));
    stage.run(10);

    // 10 seconds hold 400 rounds of 0.025. Time left over when a round ends must pass to the next
    // one, or the count falls short.
    EXPECT_EQ(calls, 400);
    EXPECT_NEAR(node.rotation(), 400, 0.01);
}

TEST_F(Actions, ACallbackMayStopItsNodeAndRunSomethingElseWhileChildrenGoOn) {
    Node& child = node.add<Node>();
    child.run(act::moveBy(1, {10, 0}));
    node.run(act::forever(act::sequence(act::delay(0.1f), act::call([](Node& self) {
                                            // The callback removes the very sequence that is
                                            // calling it. The `count` after it must not run and
                                            // the repeat must not start again, while the new
                                            // scaling goes on.
                                            self.stopActions();
                                            self.run(act::scaleTo(0.5f, 2));
                                        }),
                                        count())));
    stage.run(1);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node.scale(), Vec2{2});
    EXPECT_EQ(child.position().x, 10);
}

TEST_F(Actions, AGamesOwnActionIsStoppedOnceBeforeItsSequenceGoesOnOrWhenItIsCutShort) {
    class Wobble : public IntervalAction {
    public:
        explicit Wobble(int& stops) : IntervalAction{0.5f}, m_stops{stops} {}

    private:
        // The rotation is at least 1 while the action runs, so a 0 seen later can only come from
        // `onStop`.
        void update(float progress) override { target().setRotation(1 + progress); }
        void onStop() override {
            target().setRotation(0);
            ++m_stops;
        }

        int& m_stops;
    };

    int stops = 0;
    // Starts at -1 so that the 0 expected below proves the callback ran.
    float rotationAfter = -1;
    node.run(
        act::sequence(make<Wobble>(stops), act::call([&] { rotationAfter = node.rotation(); }), make<Wobble>(stops)));
    // At 0.75 seconds the first wobble is over and the second is halfway. The callback between
    // them saw 0, so `onStop` comes before the next step.
    stage.run(0.75);
    EXPECT_EQ(rotationAfter, 0);
    EXPECT_EQ(stops, 1);

    // Cutting the second wobble short must also call its `onStop`, once, which brings the count to
    // 2.
    node.stopActions();
    EXPECT_EQ(node.rotation(), 0);
    EXPECT_EQ(stops, 2);
}

}  // namespace
