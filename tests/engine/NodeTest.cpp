/*
 * Checks the scene tree's node: the drawing order of siblings, conversion between local and window
 * points, and what removal does to a subtree. The removal tests step a stage by frames, because
 * running actions, timers and the release of removed nodes depend on frames passing.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

std::string namesOfChildren(const Node& parent) {
    std::string names;
    for (const Ref<Node>& child : parent.children()) names += child->name();
    return names;
}

TEST(Node, SiblingsOfEqualZKeepTheOrderOfAdding) {
    const auto parent = make<Node>();
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", -1}, {"d", 0}}) {
        parent->addChild(make<Node>(), z).setName(name);
    }
    EXPECT_EQ(namesOfChildren(*parent), "cbda");

    parent->children().back()->setZ(0);
    // Among equals the order of adding counts, not the order of the change: "a" was added first,
    // so it goes before "b" and "d".
    EXPECT_EQ(namesOfChildren(*parent), "cabd");
}

TEST(Node, PointsConvertThroughMirroringAndClockwiseRotation) {
    const auto parent = make<Node>();
    parent->setPosition({100, 100});
    parent->setRotation(90);
    Node& child = parent->add<Node>();
    child.setPosition({10, 0});
    child.setScale({-2, 3});
    child.setSize({10, 10});
    child.setAnchor({0.5f, 3});

    // Local points are measured from the node's position, not from a corner. (1, 1) scales to (-2,
    // 3), moves to (8, 3), turns clockwise to (3, -8), and the parent's position makes it (103,
    // 92).
    EXPECT_LT(glm::distance(child.toWindow({1, 1}), {103, 92}), 0.001);
    EXPECT_LT(glm::distance(child.toLocal({103, 92}), {1, 1}), 0.001);
    // The anchor does count here: the rect runs from (-5, -30) to (5, -20), scales to x -10..10
    // and y -90..-60, then moves 10 right.
    EXPECT_EQ(child.bounds(), (Rect{{0, -90}, {20, 30}}));

    parent->setScale({0, 1});
    EXPECT_FALSE(child.localRect().contains(child.toLocal(child.windowBounds().centre())));
}

TEST(Node, ItMayRemoveItsAncestorInItsOwnCallbackAndLivesUntilTheFrameEnds) {
    Stage stage;
    Node& panel = stage.scene().add<Node>();
    Node& button = panel.add<Node>();
    const Lifetime lifetime = button.lifetime();
    bool wentOn = false;
    button.run(act::sequence(act::call([&] {
                                 panel.remove();
                                 EXPECT_FALSE(lifetime.expired());
                                 EXPECT_FALSE(button.isOnStage());
                             }),
                             act::call([&] { wentOn = true; })));
    stage.runFrames();

    EXPECT_TRUE(lifetime.expired());
    EXPECT_FALSE(wentOn);
}

TEST(Node, OnlyARemovalWithCleanUpStopsTheSubtree) {
    Stage stage;
    for (const Cleanup cleanup : {Cleanup::No, Cleanup::Yes}) {
        // The reference keeps the cell alive while it is off the stage, so that it can be added
        // again.
        const Ref<Node> cell = &stage.scene().add<Node>();
        Node& icon = cell->add<Node>();
        bool ticked = false;
        icon.scheduleOnce([&] { ticked = true; }, 1);
        icon.run(act::rotateTo(1, 90));

        cell->remove(cleanup);
        stage.runFrames();
        stage.scene().addChild(cell);
        stage.run(1);

        EXPECT_EQ(ticked, cleanup == Cleanup::No);
        EXPECT_EQ(icon.rotation(), cleanup == Cleanup::No ? 90 : 0);
    }
}

}  // namespace
