/*
 * Drives a scroll view by calls and by a simulated finger, and checks where the content comes to
 * rest and which events it sends. A drag moves the content, a release lets it slide on or return
 * from beyond an end, and frames have to run for that motion to happen. The listeners write into
 * one list, so the order of events is checked as well.
 */
#include "engine/gui/Gui.h"
#include "tests/support/GuiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// A view 300 high over content 1000 high.
class Scrolling : public GuiTest {
protected:
    Scrolling() {
        // 300 - 1000 = -700 lines up the upper edges of view and content, which is the top of the
        // scroll range.
        m_content.setPosition({0, -700});
        m_content.onTap([this] { m_events.emplace_back("tap"); });
        m_view.onScrollEnd([this] { m_events.emplace_back("rest"); });
        m_view.onScrollToTop([this] { m_events.emplace_back("top"); });
        m_view.onScrollToBottom([this] { m_events.emplace_back("bottom"); });
    }

    // Distance from the top: 0 there, 700 at the bottom, negative when the content is pulled
    // beyond the top.
    float scrolled() const { return m_content.position().y + 700; }

    // The content is created inside the view, so the view has to be declared before it.
    ScrollView& m_view = layer().add<ScrollView>(Size{200, 300});
    Panel& m_content = m_view.add<Panel>(Size{200, 1000});
    std::vector<std::string> m_events;
};

TEST_F(Scrolling, AnImmediateScrollStopsAtTheEnds) {
    EXPECT_FALSE(m_view.scrollBy(-10));
    EXPECT_TRUE(m_view.scrollBy(5000));
    EXPECT_EQ(scrolled(), 700);
    EXPECT_FALSE(m_view.scrollBy(1));
    // The refused calls send nothing, and an immediate scroll does not send "rest".
    EXPECT_THAT(m_events, ElementsAre("bottom"));

    m_content.remove();
    EXPECT_FALSE(m_view.scrollBy(-10));
}

TEST_F(Scrolling, AClampedDragFollowsTheFingerInAScaledViewAndIsNoTap) {
    m_view.setMoveMode(ScrollMode::Clamped);
    m_view.setScale(2);
    drag({100, 100}, {100, 300});
    run(1);
    // The finger moves 200 in the window, which is 100 in a view scaled by 2.
    EXPECT_NEAR(scrolled(), 100, 0.01);
    EXPECT_THAT(m_events, ElementsAre("rest"));

    // A move of 4 is still a tap and starts no scroll, so no second "rest" follows.
    drag({100, 100}, {100, 104});
    EXPECT_THAT(m_events, ElementsAre("rest", "tap"));
}

TEST_F(Scrolling, ElasticContentReturnsFromBeyondAnEnd) {
    drag({100, 250}, {100, 50});
    EXPECT_LT(scrolled(), -50);
    run(2);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    EXPECT_FALSE(m_view.isScrolling());
    EXPECT_THAT(m_events, ElementsAre("top", "rest"));
}

TEST_F(Scrolling, TheReturnStartsSlowlyAndCatchesUpInAQuarterOfASecond) {
    finger().begin({100, 250});
    finger().move({100, 50});
    // The finger holds still for half a second, so this release is not a flick.
    runFrames(30);
    finger().end({100, 50});
    const float beyond = -scrolled();

    // The content comes back by the square of the time, a fifth of it every three frames.
    std::vector<float> percentBack;
    for (int fifth = 0; fifth < 5; ++fifth) {
        runFrames(3);
        // If the content was 100 beyond the end and is now at -84, it has come back 16 percent.
        // That is due after 6 of the 15 frames: (6 / 15)² = 0.16.
        percentBack.push_back(std::round(100 * (scrolled() + beyond) / beyond));
    }
    EXPECT_THAT(percentBack, ElementsAre(4, 16, 36, 64, 100));
}

TEST_F(Scrolling, AFlickSlidesOnUntilAFingerCatchesItWithoutTapping) {
    drag({100, 50}, {100, 250});
    run(0.1f);
    const float caughtAt = scrolled();
    EXPECT_GT(caughtAt, 230);

    // The touch that stops the slide is used up by doing so: the content gets no "tap".
    tap({100, 100});
    run(1);
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_THAT(m_events, ElementsAre("rest"));
}

TEST_F(Scrolling, ALongClickMayTurnScrollingOffForItsTouch) {
    m_content.onLongClick([this] { m_view.setDirection(ScrollDirection::None); });
    finger().begin({100, 50});
    run(1);
    finger().move({100, 250});
    finger().end({100, 250});
    EXPECT_EQ(scrolled(), 0);
    // With scrolling off, the long move no longer belongs to the view, and the content gets its
    // tap.
    EXPECT_THAT(m_events, ElementsAre("tap"));
}

TEST_F(Scrolling, AChildThatIsPlacedDuringTheReturnStaysThere) {
    finger().begin({100, 250});
    finger().move({100, 50});
    finger().end({100, 50});
    run(0.1f);
    m_content.setPosition({0, -300});
    run(1);
    // -300 + 700 = 400: setting the position ends the return, which would otherwise pull the
    // content back to 0.
    EXPECT_EQ(scrolled(), 400);
    EXPECT_FALSE(m_view.isScrolling());
}

TEST_F(Scrolling, APageViewComesToRestOnAPage) {
    PageView& pages = layer().add<PageView>(Size{400, 300});
    pages.setMoveMode(ScrollMode::Clamped);
    for (int i = 0; i < 3; ++i) pages.addPage(make<Panel>(pages.size()));

    // Moves 250 of the page width of 400, which is enough to settle on the next page.
    drag({350, 100}, {100, 100});
    run(1);
    EXPECT_EQ(pages.page(), 1);
    EXPECT_NEAR(pages.children()[1]->position().x, 0, 0.01);
}

}  // namespace
}  // namespace engine
