#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;
class Typeface;

/// A border around the glyphs. It takes no room in a layout.
struct Outline {
    float width = 0;
    Color color{0, 0, 0};
};

/// A typeface at one size: a small value that measures and draws lines of text. Measuring needs no GL context.
class Font {
public:
    /// `name` is a font file among the assets; any other name means "default.ttf".
    explicit Font(float size = 24, std::string_view name = {});

    float size() const { return m_size; }
    float lineHeight() const;
    /// How far the baseline lies above the bottom of a line.
    float baseline() const;
    float advance(char32_t character) const;
    float width(std::u32string_view line) const;

    /// How many characters of `text` go on a line of that width, which may be none. It stops at a line feed, splits no
    /// Latin word or number that could have a line to itself, and keeps punctuation with the text that it belongs to.
    std::size_t fit(std::u32string_view text, float width) const;
    /// Splits at line feeds and, unless `width` is 0, wherever a line is full. The views point into `text`.
    std::vector<std::u32string_view> breakLines(std::u32string_view text, float width) const;

    /// Draws one line whose box has its bottom left at `origin`.
    void draw(Renderer& renderer, std::u32string_view line, Vec2 origin, Color color, Outline outline = {}) const;

    bool operator==(const Font&) const = default;

private:
    Typeface* m_typeface;
    float m_size;
};

}  // namespace engine
