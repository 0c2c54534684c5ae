#pragma once

#include "engine/gui/Picture.h"
#include "engine/gui/Widget.h"

namespace engine {

/// A rectangle that holds other widgets, anchored at its lower left corner. It may have a background and may clip.
class Panel : public Widget {
public:
    explicit Panel(Size size = {}, WidgetKind kind = WidgetKind::Panel);

    void setBackgroundColor(Color color, std::uint8_t opacity = 255);
    /// Stretched over the panel, above the background colour.
    void setBackgroundPicture(const std::string& name, Borders slice = {});

    bool clipsChildren() const override { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }

    /// Multiplies the size and the borders of the background picture, but leaves the children alone.
    void stretch(Vec2 factors);

protected:
    void draw(Renderer& renderer) override;
    void drawTree(Renderer& renderer) override;

private:
    Picture m_picture;
    Borders m_slice;
    Vec2 m_borderScale{1, 1};
    Color m_backgroundColor;
    std::uint8_t m_backgroundOpacity = 0;
    bool m_clipping = false;
};

}  // namespace engine
