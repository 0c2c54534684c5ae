/*
 * Fills the node's rectangle with its own colour, using a fill opacity kept apart from the node's
 * opacity.
 */
#include "engine/scene/ColorRect.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorRect::ColorRect(Size size, Color color, std::uint8_t fillOpacity) : m_fillOpacity{fillOpacity} {
    Node::setSize(size);
    Node::setColor(color);
}

void ColorRect::draw(Renderer& renderer) {
    renderer.fill(localRect(), {color(), m_fillOpacity});
}

}  // namespace engine
