/*
 * Decodes a text, breaks it with the font and stores every line with its width, so that drawing
 * has only to place the lines.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// The share of the spare room that goes before the text. Both kinds of alignment count start, centre, end.
float leadingShare(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextBlock::TextBlock(std::string_view utf8, Font font, float wrapWidth) : m_font{font} {
    const std::u32string text = decodeUtf8(utf8);
    for (const std::u32string_view line : font.breakLines(text, wrapWidth)) {
        // The views point into the local decoded text, which ends with this constructor, so the
        // line is copied.
        m_lines.push_back({std::u32string{line}, font.width(line)});
        m_size.width = std::max(m_size.width, std::ceil(m_lines.back().width));
        m_size.height += font.lineHeight();
    }
}

void TextBlock::draw(Renderer& renderer, const Rect& box, Color color, Outline outline, HorizontalAlign horizontal,
                     VerticalAlign vertical) const {
    // A block 60 high, centred in a box 100 high, starts 20 below the top. Each line then moves y
    // down first, because a font draws from the bottom left.
    float y = box.top() - (box.size.height - m_size.height) * leadingShare(vertical);
    for (const Line& line : m_lines) {
        y -= m_font.lineHeight();
        const float x = box.left() + (box.size.width - line.width) * leadingShare(horizontal);
        m_font.draw(renderer, line.text, {x, y}, color, outline);
    }
}

}  // namespace engine
