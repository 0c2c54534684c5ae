#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine::markup {

/// A stretch of text in one style. Its only white space is single blanks and the line breaks that were asked for.
struct Run {
    std::string text;
    /// Empty where the markup names none.
    std::string face;
    std::optional<Color> color;
    std::optional<int> link;
};

struct Paragraph {
    std::vector<Run> runs;
    /// 0 is left, 0.5 centred, 1 right.
    float alignment = 0;
    float lineHeight = 0;
    /// Margin and padding together, on every side.
    float spacing = 0;
};

/// Reads "#rrggbb".
std::optional<Color> parseColor(std::string_view text);

/// Reads the markup of a `RichText`. Anything parses; unknown elements count only for their text.
std::vector<Paragraph> parse(const std::string& text);

}  // namespace engine::markup
