/*
 * Draws a background colour and then a picture over the panel's area, and can confine its whole
 * subtree to that area. Stretching changes the size and a separate border scale together, which
 * `draw` relies on.
 */
#include "engine/gui/Panel.h"

namespace engine {

Panel::Panel(Size size, WidgetKind kind) : Widget{kind} {
    setAnchor({0, 0});
    Widget::setSize(size);
}

void Panel::setBackgroundColor(Color color, std::uint8_t opacity) {
    m_backgroundColor = color;
    m_backgroundOpacity = opacity;
}

void Panel::setBackgroundPicture(const std::string& name, Borders slice) {
    m_picture = Picture{name};
    m_slice = slice;
}

void Panel::stretch(Vec2 factors) {
    // Not the virtual one, with which a subclass may arrange its children.
    Widget::setSize({size().width * factors.x, size().height * factors.y});
    m_borderScale *= factors;
}

void Panel::draw(Renderer& renderer) {
    const Rect area = localRect();
    if (m_backgroundOpacity > 0) renderer.fill(area, {m_backgroundColor, m_backgroundOpacity});
    if (!m_picture) return;

    const Renderer::Scope scope{renderer};
    // Scaling the renderer scales the borders too. A panel 100 wide stretched by 2 draws its
    // picture 100 wide at scale 2, so it fills 200 and a border of 10 comes out as 20.
    renderer.transform({{m_borderScale.x, 0}, {0, m_borderScale.y}, area.origin});
    const Size unscaled{area.size.width / m_borderScale.x, area.size.height / m_borderScale.y};
    m_picture.draw(renderer, {{0, 0}, unscaled}, paint(), m_slice);
}

void Panel::drawTree(Renderer& renderer) {
    if (!m_clipping) return Widget::drawTree(renderer);
    // The scope must enclose the drawing of the whole tree, so that the clip covers the children
    // and ends with them.
    const Renderer::Scope scope{renderer};
    renderer.clip(localRect());
    Widget::drawTree(renderer);
}

}  // namespace engine
