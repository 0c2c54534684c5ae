/*
 * Sets a text as a block of lines and gives the widget the size of that block. A change of text,
 * font size or width limit sets the whole text again through `layOut`, which a subclass may
 * override; drawing uses the stored lines.
 */
#include "engine/gui/Label.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 12;

bool exceeds(Size size, Size limit) {
    return (limit.width > 0 && size.width > limit.width) || (limit.height > 0 && size.height > limit.height);
}

}  // namespace

Label::Label(std::string text, float fontSize, WidgetKind kind)
    : Widget{kind}, m_text{std::move(text)}, m_fontSize{fontSize} {
    Label::layOut();
}

void Label::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    layOut();
}

void Label::setMaxWidth(float width) {
    m_maxWidth = width;
    layOut();
}

void Label::layOut() {
    setLines(0, {m_maxWidth, 0});
    Widget::setSize(m_lines.size());
}

void Label::setLines(float wrapWidth, Size limit) {
    float fontSize = m_fontSize;
    // Tries the full size first, then one unit less each time: 14 goes on to 13 and 12 and stops
    // there, even if the text still exceeds the limit. A size below 12 gets its one try.
    do {
        m_lines = TextBlock{m_text, Font{fontSize}, wrapWidth};
    } while (exceeds(m_lines.size(), limit) && --fontSize >= kSmallestFontSize);
}

void Label::align(HorizontalAlign horizontal, VerticalAlign vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
}

void Label::draw(Renderer& renderer) {
    m_lines.draw(renderer, localRect(), paint().color, m_outline, m_horizontal, m_vertical);
}

}  // namespace engine
