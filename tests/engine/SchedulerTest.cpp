/*
 * Checks timers and notifications, which share one form of callback: an owner with a method or a
 * lambda, or a lambda alone. The owner identifies the callback when it is removed and ends it by
 * dying. Most of the risk lies in callbacks that change the list being walked, so several tests
 * remove, renew or destroy entries from within a call.
 */
#include <gmock/gmock.h>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

struct Counter : Object {
    void count() { ++calls; }
    void countOnce() {
        ++calls;
        Scheduler::shared().unschedule(this, &Counter::countOnce);
    }
    void countAgainInASecond() {
        ++calls;
        Scheduler::shared().scheduleOnce({this, &Counter::countAgainInASecond}, 1);
    }

    int calls = 0;
};

TEST(Scheduler, TimersKeepTimeForAnHour) {
    constexpr int kFramesInAnHour = 60 * 3600;
    Stage stage;
    // An interval of 0 means every frame. 0.125 seconds is 7.5 frames, so the remainder has to
    // carry over: firing every 8 frames would give 27000 calls instead of 28800.
    for (const auto& [interval, ticks] :
         {std::pair{0.0f, kFramesInAnHour}, {1.0f / 60, kFramesInAnHour}, {0.125f, 8 * 3600}, {1.0f, 3600}}) {
        const auto counter = make<Counter>();
        Scheduler::shared().schedule({counter.get(), &Counter::count}, interval);
        stage.runFrames(kFramesInAnHour);
        EXPECT_EQ(counter->calls, ticks) << interval;
    }
}

TEST(Scheduler, TheSameMethodIsScheduledOnceAndFirstCalledAfterItsInterval) {
    Stage stage;
    const auto counter = make<Counter>();
    Scheduler::shared().schedule({counter.get(), &Counter::count}, 0.1f);
    // The second call replaces the interval of the first. Were 0.1 still in force, calls would
    // have come well before frame 59.
    Scheduler::shared().schedule({counter.get(), &Counter::count}, 1);

    stage.runFrames(59);
    EXPECT_EQ(counter->calls, 0);
    stage.runFrames();
    EXPECT_EQ(counter->calls, 1);
}

TEST(Scheduler, ACallbackMayUnscheduleOrRenewItself) {
    Stage stage;
    const auto once = make<Counter>();
    const auto renewed = make<Counter>();
    Scheduler::shared().schedule({once.get(), &Counter::countOnce});
    Scheduler::shared().scheduleOnce({renewed.get(), &Counter::countAgainInASecond}, 1);
    stage.run(3);

    EXPECT_EQ(once->calls, 1);
    EXPECT_FALSE(Scheduler::shared().isScheduled(once.get(), &Counter::countOnce));
    // Each call books the next from inside itself, so they come at seconds 1, 2 and 3.
    EXPECT_EQ(renewed->calls, 3);
}

TEST(Scheduler, ATimerEndsWithItsOwnerEvenWithinAFrame) {
    Stage stage;
    auto owner = make<Object>();
    // This is scheduled ahead of the owner's own timer and falls due in the same frame, so the
    // owner dies before its timer's turn.
    Scheduler::shared().scheduleOnce([&] { owner = nullptr; }, 0);
    Scheduler::shared().schedule({owner.get(), [] { ADD_FAILURE(); }});
    stage.runFrames(2);

    EXPECT_FALSE(owner);
}

TEST(NotificationCenter, AnOwnerObservesANameOnce) {
    NotificationCenter centre;
    const auto counter = make<Counter>();
    centre.addObserver("done", {counter.get(), &Counter::count});
    // Here the first registration stays and the second is ignored, unlike a repeated schedule,
    // where the later interval wins.
    centre.addObserver("done", {counter.get(), [] { ADD_FAILURE(); }});
    centre.post("done");
    centre.post("other");
    EXPECT_EQ(counter->calls, 1);

    centre.removeObserver(counter.get(), "done");
    centre.post("done");
    EXPECT_EQ(counter->calls, 1);
}

TEST(NotificationCenter, ObserversMayComeGoAndDieDuringAPost) {
    NotificationCenter centre;
    const auto removed = make<Counter>();
    const auto added = make<Counter>();
    auto destroyed = make<Object>();
    // Runs first and changes the entries behind it in the same post: one is removed, one loses its
    // owner, and one is added.
    centre.addObserver("done", [&] {
        centre.removeObserver(removed.get(), "done");
        centre.addObserver("done", {added.get(), &Counter::count});
        destroyed = nullptr;
    });
    centre.addObserver("done", {removed.get(), &Counter::count});
    centre.addObserver("done", {destroyed.get(), [] { ADD_FAILURE(); }});
    centre.post("done");
    centre.post("done");

    EXPECT_EQ(removed->calls, 0);
    // An observer added during a post waits for the next one. The second post tries to add it
    // again, which changes nothing, so it is called once.
    EXPECT_EQ(added->calls, 1);
}

}  // namespace
