#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of one colour, anchored at its bottom left.
class ColorRect : public Node {
public:
    /// Unlike the node's opacity, `fillOpacity` leaves the children as they are.
    ColorRect(Size size, Color color, std::uint8_t fillOpacity = 255);

protected:
    void draw(Renderer& renderer) override;

private:
    std::uint8_t m_fillOpacity;
};

}  // namespace engine
