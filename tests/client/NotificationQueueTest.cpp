#include <thread>

#include <gmock/gmock.h>

#include "client/KelData/KelNotificationQueue.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct NotificationQueue : testing::Test {
    void observe(const std::string& name) {
        queue.addObserver({owner.get(), [this, name](const std::string& text) { heard.push_back(name + text); }}, name);
    }

    Stage stage;
    KelNotificationQueue& queue = KelNotificationQueue::sharedNotificationQueue();
    Ref<Object> owner = make<Object>();
    std::vector<std::string> heard;
};

TEST_F(NotificationQueue, DeliversOnTheNextFrameNewestFirstAndOncePerOwner) {
    for (const char* name : {"a", "a", "b", ""}) observe(name);
    queue.postNotification("a", "1");
    queue.postNotification("", "nameless");
    queue.postNotificationDelay("b", "", -5);
    std::thread{[this] { queue.postNotification("a", "2"); }}.join();
    EXPECT_THAT(heard, ElementsAre());

    stage.runFrames(2);
    EXPECT_THAT(heard, ElementsAre("a2", "b", "a1"));
}

TEST_F(NotificationQueue, ADelayedOneGoesToWhoeverObservesWhenItIsDue) {
    observe("kept");
    observe("removed");
    for (const char* name : {"kept", "removed", "late"}) queue.postNotificationDelay(name, "", 500);
    queue.removeObserver(owner.get(), "removed");
    const Ref<Object> first = std::exchange(owner, make<Object>());
    observe("late");

    stage.run(0.45);
    EXPECT_THAT(heard, ElementsAre());
    stage.run(0.1);
    EXPECT_THAT(heard, ElementsAre("late", "kept"));

    owner = nullptr;
    queue.postNotification("late");
    stage.runFrames();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(NotificationQueue, WhatAnObserverPostsWaitsForALaterFrame) {
    int calls = 0;
    queue.addObserver({owner.get(), [&] { ++calls, queue.postNotification("echo"); }}, "echo");
    queue.postNotification("echo");
    stage.runFrames(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
