#pragma once

#include <string_view>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

/// A picture cut into glyphs of one size, row by row, for consecutive characters. Any other character leaves a gap.
class ImageFont {
public:
    ImageFont() = default;
    ImageFont(std::string_view picture, Size glyphSize, char firstCharacter);

    Size measure(std::string_view text) const;
    /// `origin` is the text's bottom left.
    void draw(Renderer& renderer, std::string_view text, Vec2 origin, Paint paint = {}) const;

private:
    Ref<Texture> m_texture;
    Size m_glyphSize;
    char m_firstCharacter = '0';
};

}  // namespace engine
