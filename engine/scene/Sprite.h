#pragma once

#include <string_view>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the picture's size; another size stretches it.
class Sprite : public Node {
public:
    /// An empty name draws nothing.
    explicit Sprite(std::string_view picture = {});
    explicit Sprite(SpriteFrame frame);

    void setPicture(std::string_view picture);
    const SpriteFrame& frame() const { return m_frame; }
    void setFrame(SpriteFrame frame);
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer) override;

private:
    SpriteFrame m_frame;
    Blend m_blend = Blend::Normal;
};

}  // namespace engine
