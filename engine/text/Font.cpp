/*
 * Measures, wraps and draws text with a shared Typeface, whose fractions are scaled here by the
 * font's size. Wrapping and drawing both add up the same advances, so a line is drawn as wide as
 * it was measured. breakLines cuts off what fit allows until nothing is left; draw picks glyphs of
 * a density that suits the screen and divides their pixels back into units.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…,.;:?!)]%/";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([/";
constexpr float kLargestGlyphPixels = 256;
/// Adding up advances rounds, and a text must fit into its own width.
constexpr float kWidthTolerance = 0.01f;

bool isWordCharacter(char32_t character) {
    return character < 0x80 && std::isalnum(static_cast<int>(character));
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr auto kNowhere = std::u32string_view::npos;
    return kNeverFirst.find(after) == kNowhere && kNeverLast.find(before) == kNowhere &&
           !(isWordCharacter(before) && isWordCharacter(after));
}

/// Glyphs are drawn for the size at which they are seen, but in steps, or a swelling text would flood the atlas.
float glyphDensity(float pixelsPerUnit) {
    constexpr float kStep = 0.25f;
    // 1.3 pixels per unit become 5.2 steps, rounded to 5, which gives 1.25.
    return std::clamp(std::round(pixelsPerUnit / kStep) * kStep, 0.5f, 3.0f);
}

}  // namespace

Font::Font(float size, std::string_view name) : m_typeface{&Typeface::named(name)}, m_size{std::max(size, 1.0f)} {}

float Font::lineHeight() const {
    return std::round(m_size * (m_typeface->ascent() + m_typeface->descent()));
}

float Font::baseline() const {
    return std::round(m_size * m_typeface->descent());
}

float Font::advance(char32_t character) const {
    return m_size * m_typeface->advance(character);
}

float Font::width(std::u32string_view line) const {
    float sum = 0;
    for (const char32_t character : line) sum += advance(character);
    return sum;
}

std::size_t Font::fit(std::u32string_view text, float width) const {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        // In "ab cd" with equal advances and room for four, the d overflows and the line ends at
        // 3, after the space. With room for two, the space overflows and the line ends at 2.
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        used += advance(text[i]);
        if (used > width + kWidthTolerance) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<std::u32string_view> Font::breakLines(std::u32string_view text, float width) const {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        std::size_t length = width > 0 ? fit(text, width) : text.find(U'\n');
        // A character wider than the line still gets one to itself, or the loop would never
        // advance. A leading line feed keeps length 0 and yields an empty line.
        if (length == 0 && text.front() != U'\n') length = 1;
        lines.push_back(text.substr(0, length));
        // The length may be npos here, which substr has cut down to the rest of the text.
        text.remove_prefix(lines.back().size());
        // The line feed or the space at which the line ends belongs to neither line.
        if (text.starts_with(U'\n') || text.starts_with(U' ')) text.remove_prefix(1);
    }
    return lines;
}

void Font::draw(Renderer& renderer, std::u32string_view line, Vec2 origin, Color color, Outline outline) const {
    if (!renderer.isInView({origin, {width(line), lineHeight()}})) return;

    // The second limit matters for large fonts: at size 200 the density stays at or below 1.28.
    const float density = std::min(glyphDensity(renderer.pixelsPerUnit()), kLargestGlyphPixels / m_size);
    const Vec2 start = renderer.snapToPixel(origin + Vec2{0, baseline()});
    const auto drawGlyphs = [&](Color tint, float thickening) {
        float pen = 0;
        for (const char32_t character : line) {
            const Typeface::Glyph& glyph = m_typeface->glyph(character, m_size * density, thickening * density);
            // Only the drawn position is rounded to glyph pixels; the pen keeps the exact sum, so
            // rounding errors do not build up along the line.
            const Vec2 corner = start + (glyph.offset + Vec2{std::round(pen * density), 0}) / density;
            const Size pixels = glyph.frame.size();
            renderer.drawPicture(glyph.frame, {corner, {pixels.width / density, pixels.height / density}}, {tint});
            pen += advance(character);
        }
    };
    // The outlines of the whole line go first, so that none covers a neighbour's fill.
    if (outline.width > 0) drawGlyphs(outline.color, outline.width);
    drawGlyphs(color, 0);
}

}  // namespace engine
