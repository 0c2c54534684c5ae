/*
 * Tests the delivery of touches and typed text to nodes. Probes append their name and a sign to
 * one shared trace, so a single string shows who heard what and in which order. Touches are
 * offered by ascending priority, and a probe that claims one goes on to hear its moves and its
 * end. The stage plays the finger, while Keyboard sends text to whichever probe has the focus.
 */
#include <gmock/gmock.h>

#include "engine/scene/Keyboard.h"
#include "engine/scene/Touch.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

/// Writes what it hears to a shared trace, as its name followed by a sign.
class Probe : public Node, public TouchListener, public TextListener {
public:
    Probe(std::string name, std::string& trace, int priority, Swallow swallow) : m_trace{trace} {
        setName(std::move(name));
        TouchDispatcher::shared().add(*this, priority, swallow);
    }

    bool onTouchBegan(const Touch&) override {
        note("+");
        return claims;
    }
    void onTouchMoved(const Touch&) override {
        note("~");
        // Runs last because it may destroy this probe; no member may be touched afterwards.
        whenMoved();
    }
    void onTouchEnded(const Touch&) override { note("-"); }
    void onTouchCancelled(const Touch&) override { note("!"); }
    void onTextTyped(std::string_view text) override { note(std::string{text}); }
    void onBackspace() override { note("<"); }
    void onFocusLost() override { note("."); }

    bool claims = true;
    Callback<> whenMoved;

private:
    void note(const std::string& sign) { m_trace += name() + sign + " "; }

    std::string& m_trace;
};

class Input : public testing::Test {
protected:
    Probe& probe(const std::string& name, int priority, Swallow swallow = Swallow::No, Node* parent = nullptr) {
        return (parent ? *parent : stage.scene()).add<Probe>(name, trace, priority, swallow);
    }

    // Declared before the stage so that it outlives the probes holding a reference to it.
    std::string trace;
    Stage stage;
};

TEST_F(Input, TouchesGoByPriorityUntilAClaimSwallowsThem) {
    probe("figure", 10);
    probe("dialog", 5, Swallow::Yes);
    probe("model", 0);
    // Swallowing depends on a claim: cover declines the touch, so it passes on. Dialog claims it,
    // and figure at priority 10 hears nothing.
    probe("cover", -129, Swallow::Yes).claims = false;
    stage.drag({0, 0}, {9, 9}, 1);

    EXPECT_EQ(trace, "cover+ model+ dialog+ model~ dialog~ model- dialog- ");
}

TEST_F(Input, AmongEqualPrioritiesWhatIsDrawnOnTopComesFirst) {
    probe("a", 5).setZ(9);
    Probe& parent = probe("d", 5);
    probe("e", 5, Swallow::No, &parent).setZ(-1);
    // A z orders siblings only, so 99 lifts c above d but not above b, which is drawn after d. The
    // -1 puts e behind its own parent.
    probe("c", 5, Swallow::No, &parent).setZ(99);
    probe("b", 5);
    stage.press({0, 0});

    EXPECT_EQ(trace, "a+ b+ c+ d+ e+ ");
}

TEST_F(Input, ACoveredSceneTakesNoTouchesAndItsPressIsCancelled) {
    probe("hub", 0);
    stage.press({0, 0});
    // The press is cancelled when the covering scene takes over in the next frame; the move,
    // release and tap that follow reach nobody.
    Director::shared().pushScene(make<Scene>());
    stage.runFrames();
    stage.moveTo({1, 1});
    stage.release();
    stage.tap({0, 0});

    EXPECT_EQ(trace, "hub+ hub! ");
}

TEST_F(Input, ASyntheticTouchFromAHandlerHandsTheFingerToANewClaimant) {
    Probe& list = probe("list", 5);
    probe("figure", 10);
    // Ending the touch while its move is being delivered spares figure that move. The new touch
    // goes to model, which swallows it, and the drag's second step then continues with model.
    list.whenMoved = [&] {
        TouchDispatcher::shared().end({0, 0});
        probe("model", 0, Swallow::Yes);
        TouchDispatcher::shared().begin({0, 0});
    };
    stage.drag({0, 0}, {9, 9}, 2);

    EXPECT_EQ(trace, "list+ figure+ list~ list- figure- model+ model~ model- ");
}

TEST_F(Input, AClaimantMayBeDestroyedUnderTheFinger) {
    Probe& cell = probe("cell", 0);
    // The remaining two steps and the release must find no claimant instead of calling the
    // destroyed node.
    cell.whenMoved = [&] { cell.remove(); };
    stage.drag({0, 0}, {9, 9}, 3);

    EXPECT_EQ(trace, "cell+ cell~ ");
}

TEST_F(Input, TypingGoesToTheFocusUntilItLeavesTheStage) {
    Keyboard& keyboard = Keyboard::shared();
    keyboard.focus(probe("first", 0));
    keyboard.type("侠");
    keyboard.focus(probe("second", 0));
    keyboard.pressBackspace();
    // Covering the scene takes the focused probe off the stage, which costs it the focus, so the
    // last character goes nowhere.
    Director::shared().pushScene(make<Scene>());
    stage.runFrames();
    keyboard.type("客");

    EXPECT_EQ(trace, "first侠 first. second< second. ");
}

}  // namespace
