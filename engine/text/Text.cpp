/*
 * Rebuilds the text block whenever the text, font or wrap width is changed, and gives the node the
 * block's size. Colour, outline and alignment do not affect the layout and are read at drawing.
 */
#include "engine/text/Text.h"

namespace engine {

Text::Text(std::string text, float fontSize, std::string_view fontName)
    : m_text{std::move(text)}, m_font{fontSize, fontName} {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Text::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

void Text::setFont(Font font) {
    m_font = font;
    layOut();
}

void Text::setWrapWidth(float width) {
    m_wrapWidth = width;
    layOut();
}

void Text::layOut() {
    m_block = {m_text, m_font, m_wrapWidth};
    setSize(m_block.size());
}

void Text::draw(Renderer& renderer) {
    m_block.draw(renderer, localRect(), color(), m_outline, m_alignment);
}

}  // namespace engine
