#pragma once

#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// A text broken into lines: the value that text nodes and widgets keep, and make anew only when their text changes.
class TextBlock {
public:
    TextBlock() = default;
    /// With a `wrapWidth` of 0 only line feeds end a line.
    TextBlock(std::string_view utf8, Font font, float wrapWidth = 0);

    /// The widest line by the height of all lines; nothing for an empty text.
    Size size() const { return m_size; }

    void draw(Renderer& renderer, const Rect& box, Color color, Outline outline = {},
              HorizontalAlign horizontal = HorizontalAlign::Left, VerticalAlign vertical = VerticalAlign::Top) const;

private:
    struct Line {
        std::u32string text;
        float width;
    };

    Font m_font;
    std::vector<Line> m_lines;
    Size m_size;
};

}  // namespace engine
