/*
 * Checks how text widgets get their size, read markup and pass on touches. Expected sizes are
 * computed from the font's own measures instead of fixed numbers, so they hold for whichever font
 * is loaded.
 */
#include "engine/gui/Gui.h"
#include "tests/support/GuiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using TextWidget = GuiTest;

// 24 full-width characters: about 576 wide at size 24, so two lines in a width of 300.
const std::string kVerse = "十年磨一剑，霜刃未曾试。今日把示君，谁有不平事？";

TEST_F(TextWidget, ShrinksToItsLimitAndGrowsBack) {
    Label& label = layer().add<Label>("剑", 30);
    const Size natural = label.size();
    label.setMaxWidth(400);
    label.setText(kVerse);
    EXPECT_LE(label.size().width, 400);
    // The lower bound makes sure that the text shrinks no further than it needs to.
    EXPECT_GT(label.size().width, 350);
    label.setText("剑");
    EXPECT_EQ(label.size(), natural);
}

TEST_F(TextWidget, AnAreaKeepsItsBoxOrGrowsWithTheText) {
    const float line = Font{24}.lineHeight();
    EXPECT_EQ(layer().add<TextArea>(kVerse, 24, Size{300, 40}).size(), Size(300, 40));
    // A height of 0 lets the area grow with its lines, while the 40 above stays although the text
    // needs more.
    EXPECT_EQ(layer().add<TextArea>(kVerse, 24, Size{300, 0}).size(), Size(300, 2 * line));
}

TEST_F(TextWidget, MarkupGivesItsTextAndLines) {
    struct Case {
        std::string markup;
        std::string text;
        int lines;
    };
    std::string deep;
    // Thousands of unclosed tags must not exhaust the stack.
    for (int i = 0; i < 3000; ++i) deep += "<div>";
    // Whitespace around tags collapses, unknown or broken tags vanish, and a bad byte becomes the
    // replacement character. The verse wraps into two lines, but its plain text gains no line
    // break.
    const Case cases[] = {
        {"", "", 0},
        {"<p style=\"text-align:left\" >\t\t<font face=\"x\"  color=\"#00ff00\">\t甲 \t乙\t</font>\t</p>", "甲 乙", 1},
        {"<p><font>甲<p/> 乙</font></p>", "甲\n乙", 2},
        {"甲<br><br/>乙", "甲\n\n乙", 3},
        {"<p>甲</p>\n<p>乙</p>丙", "甲\n乙\n丙", 3},
        {RichText::escape("<p>&amp;"), "<p>&amp;", 1},
        {"</font></p><font color=#12 face><a id=99999999999>甲<p style='margin:-5px", "甲", 1},
        {"甲\xff", "甲\uFFFD", 1},
        {"甲" + deep, "甲", 1},
        {kVerse, kVerse, 2},
    };
    for (const Case& each : cases) {
        const RichText& text = layer().add<RichText>(each.markup, 300);
        EXPECT_EQ(text.plainText(), each.text);
        EXPECT_EQ(text.size(), Size(300, each.lines * Font{24}.lineHeight())) << each.text;
    }
    picture();
}

TEST_F(TextWidget, AnAliasThatIsRegisteredAgainChangesOnlyLaterText) {
    RichText::registerFont("Name", {.size = 20});
    RichText& text = layer().add<RichText>("<font face='Name'>甲乙</font>");
    EXPECT_EQ(text.size(), Size(Font{20}.width(U"甲乙"), Font{20}.lineHeight()));

    RichText::registerFont("Name", {.size = 40});
    text.appendText("<p style='line-height:90px; margin:3px; padding:2px'><font face='Name'>丙丁</font></p>");
    // The first line keeps size 20. The new paragraph adds margin 3 and padding 2 on both sides,
    // 10 in all, to its width and to its line height of 90.
    EXPECT_EQ(text.size(), Size(Font{40}.width(U"丙丁") + 10, Font{20}.lineHeight() + 100));
}

TEST_F(TextWidget, OnlyLinksTakeTouchesFromThePictureBelow) {
    std::vector<int> taps;
    layer().add<Panel>(kLayoutSize).onTap([&taps] { taps.push_back(-1); });
    RichText& text = layer().add<RichText>("<p style='text-align:right'>任务：<a id='31'>寻剑</a></p>", 400);
    text.setScale(1.5f);
    text.onLink([&taps](int id) { taps.push_back(id); });

    const Rect link = text.linkBounds().at(0);
    // Right-aligned text ends at 400, which the scale of 1.5 turns into 600.
    EXPECT_FLOAT_EQ(link.right(), 600);
    tap(link.centre());
    // This spot is on the text before the link, so the panel below gets the touch.
    tap({link.left() - 20, link.centre().y});
    EXPECT_THAT(taps, ElementsAre(31, -1));
}

}  // namespace
}  // namespace engine
