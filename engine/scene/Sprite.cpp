/*
 * Keeps a sprite's node size in step with its picture: both constructors lead to setFrame, which
 * stores the frame before reading its size.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(std::string_view picture) : Sprite{SpriteFrame::load(picture)} {}

Sprite::Sprite(SpriteFrame frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    m_frame = std::move(frame);
    setSize(m_frame.size());
}

void Sprite::draw(Renderer& renderer) {
    renderer.drawPicture(m_frame, localRect(), {color()});
}

}  // namespace engine
