#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/GlyphAtlas.h"

namespace engine {

/// One font file with the glyphs that were drawn from it. It is opened once and lasts as long as the process.
class Typeface {
public:
    /// White, in pixels.
    struct Glyph {
        SpriteFrame frame;
        /// From the pen on the baseline to the picture's bottom left.
        Vec2 offset;
    };

    /// See the constructor of `Font`.
    static Typeface& named(std::string_view name);

    explicit Typeface(const std::string& assetName);
    ~Typeface();

    // As fractions of the font's size

    float ascent() const { return m_ascent; }
    float descent() const { return m_descent; }
    float advance(char32_t character);

    /// With an `outline` the glyph is that many pixels thicker all round. Valid until the next call.
    const Glyph& glyph(char32_t character, float pixelSize, float outline);

private:
    struct File;

    Glyph rasterise(char32_t character, float pixelSize, float outline);

    std::unique_ptr<File> m_file;
    float m_ascent = 1;
    float m_descent = 0;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    GlyphAtlas m_atlas;
};

}  // namespace engine
