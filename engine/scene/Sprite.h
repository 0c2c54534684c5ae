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

    const SpriteFrame& frame() const { return m_frame; }
    void setFrame(SpriteFrame frame);

protected:
    void draw(Renderer& renderer) override;

private:
    SpriteFrame m_frame;
};

}  // namespace engine
