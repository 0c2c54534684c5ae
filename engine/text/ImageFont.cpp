/*
 * Draws text from a grid of equal cells, picking each cell by the character's distance from the
 * first one and moving on by one cell width per char.
 */
#include "engine/text/ImageFont.h"

#include "engine/render/Renderer.h"

namespace engine {

ImageFont::ImageFont(std::string_view picture, Size glyphSize, char firstCharacter)
    : m_texture{Texture::load(picture)}, m_glyphSize{glyphSize}, m_firstCharacter{firstCharacter} {}

Size ImageFont::measure(std::string_view text) const {
    return text.empty() ? Size{} : Size{m_glyphSize.width * static_cast<float>(text.size()), m_glyphSize.height};
}

void ImageFont::draw(Renderer& renderer, std::string_view text, Vec2 origin, Paint paint) const {
    const Vec2 cell{m_glyphSize.width, m_glyphSize.height};
    if (!m_texture || cell.x <= 0 || cell.y <= 0) return;

    // Converting to integers drops partial cells: a picture 100 wide with cells 30 wide has 3
    // columns.
    const glm::ivec2 grid{Vec2{m_texture->size().width, m_texture->size().height} / cell};
    for (const char character : text) {
        const int index = character - m_firstCharacter;
        if (index >= 0 && index < grid.x * grid.y) {
            // With 4 columns, index 5 is column 1 of row 1.
            const Rect area{Vec2{index % grid.x, index / grid.x} * cell, m_glyphSize};
            renderer.drawPicture({m_texture, area}, {origin, m_glyphSize}, paint);
        }
        origin.x += cell.x;
    }
}

}  // namespace engine
