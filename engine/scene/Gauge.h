#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A bar gauge: a sprite that shows a percentage of its picture. It starts empty and fills from the left.
class Gauge : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return m_percent; }
    /// Limited to 0 to 100.
    void setPercent(float percent);
    /// Where the shown part grows from, as a fraction of the picture: (0, 1) is its top left.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// How much each direction takes part: with (0, 1) the height grows and the width is always whole.
    void setChangeRate(Vec2 rate) { m_changeRate = rate; }

protected:
    void draw(Renderer& renderer) override;

private:
    float m_percent = 0;
    Vec2 m_midpoint{0, 0};
    Vec2 m_changeRate{1, 0};
};

}  // namespace engine
