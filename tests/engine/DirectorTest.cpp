/*
 * Tests how the director changes scenes, passes time on and shuts down. TracedScene writes each
 * enter, exit, back key and destruction into a shared list, and the fixture runs a frame and takes
 * that list to see what the frame did. Stack calls take effect on the stack at once, while
 * entering, exiting and destroying wait for the next frame, so the tests check both moments.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Events = std::vector<std::string>;

class TracedScene : public Scene {
public:
    TracedScene(std::string name, Events& events) : m_events{events} { setName(std::move(name)); }
    ~TracedScene() override { m_events.push_back("destroy " + name()); }

    void onBackKey() override { m_events.push_back("back " + name()); }

protected:
    void onEnter() override {
        // A scene must already be the running one when its onEnter is called.
        EXPECT_EQ(Director::shared().runningScene(), this);
        m_events.push_back("enter " + name());
    }
    void onExit() override { m_events.push_back("exit " + name()); }

private:
    Events& m_events;
};

class Scenes : public testing::Test {
protected:
    Ref<Scene> scene(const std::string& name) { return make<TracedScene>(name, events); }
    Events eventsOfNextFrame() {
        stage.runFrames();
        // Hands over the list and leaves it empty, so the next check sees new events only.
        return std::exchange(events, {});
    }

    // Declared before the stage and so destroyed after it: a TracedScene released with the stage
    // still writes to this list.
    Events events;
    Stage stage;
    Director& director = Director::shared();
};

TEST_F(Scenes, TheStackChangesAtOnceAndOnlyItsFinalTopIsEntered) {
    director.runScene(scene("hub"));
    EXPECT_THAT(eventsOfNextFrame(), ElementsAre("enter hub"));

    director.pushScene(scene("bag"));
    director.pushScene(scene("shop"));
    director.replaceScene(scene("mail"));
    // The stack is now hub, bag, mail, since mail took the place of shop. The running scene stays
    // hub until the frame, and bag is neither entered nor exited.
    EXPECT_EQ(director.scenes().size(), 3u);
    EXPECT_EQ(director.runningScene()->name(), "hub");
    EXPECT_THAT(eventsOfNextFrame(), ElementsAre("exit hub", "destroy shop", "enter mail"));

    director.pressBackKey();
    director.popScene();
    director.popScene();
    // The back key reaches the running scene immediately, although both pops are still pending.
    // The list is not emptied here, so "back mail" shows up again below.
    EXPECT_THAT(events, ElementsAre("back mail"));
    EXPECT_THAT(eventsOfNextFrame(), ElementsAre("back mail", "exit mail", "destroy mail", "destroy bag", "enter hub"));

    // Pushed and popped within one frame, so hub stays on top and gets neither an exit nor an
    // enter.
    director.pushScene(scene("bag"));
    director.popScene();
    EXPECT_THAT(eventsOfNextFrame(), ElementsAre("destroy bag"));
}

TEST_F(Scenes, ActionsAndTimersWaitWhileTheirNodeIsOffStage) {
    const auto node = make<Node>();
    int ticks = 0;
    node->schedule([&] { ++ticks; }, 0.5f);
    node->run(act::moveBy(2, {120, 0}));
    stage.run(5);
    stage.scene().addChild(node);
    EXPECT_TRUE(node->isOnStage());
    // The 5 seconds before the node joined the scene count for nothing. This one brings 2 ticks at
    // 0.5 seconds and half of the 2 second move, 60 of 120.
    stage.run(1);

    director.pushScene(scene("cover"));
    stage.run(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(node->position().x, 60, 0.01);

    director.popScene();
    stage.run(1);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(node->position().x, 120);
}

TEST_F(Scenes, TimeInTheBackgroundDoesNotCount) {
    float passed = 0;
    stage.scene().schedule([&](float seconds) { passed += seconds; });
    const auto tickAfter = [&](double seconds) {
        Clock::shared().advance(seconds);
        director.tick();
    };
    tickAfter(0);
    tickAfter(0.25);
    director.stopAnimation();
    // If this pause counted, the sum would be 100.5 instead of the two quarters.
    tickAfter(100);
    director.startAnimation();
    tickAfter(0);
    tickAfter(0.25);

    EXPECT_NEAR(passed, 0.5, 0.001);
}

TEST_F(Scenes, TheEndReleasesEverySceneEvenInTheBackground) {
    director.runScene(scene("hub"));
    director.pushScene(scene("bag"));
    eventsOfNextFrame();

    director.stopAnimation();
    director.end();
    EXPECT_THAT(events, IsEmpty());
    // end() merely asks for the end; this tick carries it out even though animation is stopped.
    // Hub gets no exit because it was already exited when bag covered it.
    director.tick();
    director.startAnimation();

    EXPECT_TRUE(director.hasEnded());
    EXPECT_THAT(events, ElementsAre("exit bag", "destroy bag", "destroy hub"));
}

}  // namespace
