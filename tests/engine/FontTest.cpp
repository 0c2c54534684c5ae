/*
 * Tests the text path from bytes to laid-out lines: UTF-8 decoding and encoding, line breaking by
 * width, and the size that a label derives from its font. Expected widths rest on Chinese
 * characters being as wide as the font size.
 */
#include <gmock/gmock.h>

#include "engine/gui/Label.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

TEST(Utf8, BadBytesBecomeReplacementsAndGoodOnesRoundTrip) {
    // Each undecodable byte becomes its own replacement: the cut-off pair after "a" gives two, an
    // encoded surrogate three.
    const std::pair<std::string, std::u32string> cases[]{
        {"a\xE4\xBE", U"a\uFFFD\uFFFD"},
        {"\x80z", U"\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", std::u32string(4, U'\uFFFD')},
        {"\xFF侠", U"\uFFFD侠"},
    };
    for (const auto& [bytes, characters] : cases) EXPECT_EQ(decodeUtf8(bytes), characters) << bytes;

    EXPECT_EQ(decodeUtf8("aé侠𠀀"), U"aé侠𠀀");
    EXPECT_EQ(encodeUtf8(U"aé侠𠀀"), "aé侠𠀀");
}

TEST(Font, LinesBreakBetweenCharactersButNotInWordsOrBeforePunctuation) {
    // At size 20, a width of 80 holds four Chinese characters. Width 0 sets no limit, and a width
    // too small for one character still places one per line.
    const Font font{20};
    const struct {
        std::u32string text;
        float width;
        std::string lines;
    } cases[]{
        {U"天地玄黄宇宙", 80, "天地玄黄|宇宙|"},
        {U"天地玄黄，宇宙", 80, "天地玄|黄，宇宙|"},
        {U"天地玄《黄》", 80, "天地玄|《黄》|"},
        {U"获得银12345两", 85, "获得银|12345两|"},
        {U"天\n\n地", 0, "天||地|"},
        {U"天地玄黄\n宇", 80, "天地玄黄|宇|"},
        {U"天地", 5, "天|地|"},
        {U"", 80, ""},
    };
    for (const auto& [text, width, expected] : cases) {
        std::string lines;
        for (const auto line : font.breakLines(text, width)) lines += encodeUtf8(line) + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST(Label, ItsSizeFollowsItsTextAtOnce) {
    const auto text = make<Label>("江湖", 30.0f);
    EXPECT_EQ(text->size().width, 60);

    text->setText("江湖路\n远");
    // The longest line counts, 3 * 30 = 90, not the total number of characters.
    EXPECT_EQ(text->size().width, 90);
    EXPECT_EQ(text->size().height, 2 * Font{30}.lineHeight());
}

}  // namespace
