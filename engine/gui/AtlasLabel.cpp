#include "engine/gui/AtlasLabel.h"

namespace engine {

AtlasLabel::AtlasLabel() : Widget{WidgetKind::LabelAtlas} {}

AtlasLabel::AtlasLabel(const std::string& picture, Size cell, char first) : AtlasLabel{} {
    setAtlas(picture, cell, first);
}

void AtlasLabel::setAtlas(const std::string& picture, Size cell, char first) {
    m_font = ImageFont{picture, cell, first};
    setSize(m_font.measure(m_text));
}

void AtlasLabel::setText(std::string text) {
    m_text = std::move(text);
    setSize(m_font.measure(m_text));
}

void AtlasLabel::draw(Renderer& renderer) {
    m_font.draw(renderer, m_text, localRect().origin, paint());
}

}  // namespace engine
