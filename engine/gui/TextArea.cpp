#include "engine/gui/TextArea.h"

#include <algorithm>

namespace engine {

TextArea::TextArea(std::string text, float fontSize, Size box) : Label{{}, fontSize, WidgetKind::TextArea} {
    TextArea::setSize(box);
    setText(std::move(text));
}

void TextArea::setSize(Size box) {
    m_box = box;
    TextArea::layOut();
}

void TextArea::layOut() {
    // One line always fits, since its box is higher than its glyphs.
    const float heightLimit = m_box.height > 0 ? std::max(m_box.height, Font{fontSize()}.lineHeight()) : 0;
    setLines(m_box.width, {0, heightLimit});
    Label::setSize({m_box.width > 0 ? m_box.width : lines().size().width,
                    m_box.height > 0 ? m_box.height : lines().size().height});
}

}  // namespace engine
