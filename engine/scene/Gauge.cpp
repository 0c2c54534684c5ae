/*
 * Cuts the frame and the rectangle by the same fractions, so the picture is revealed, not
 * stretched.
 */
#include "engine/scene/Gauge.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void Gauge::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.0f, 100.0f);
}

void Gauge::draw(Renderer& renderer) {
    const Vec2 extent = glm::mix(Vec2{1}, Vec2{m_percent / 100}, m_changeRate);
    // With the default rate, 25 percent and midpoint x 1, 0.875 is clamped to 0.75.
    const Rect shown{glm::clamp(m_midpoint - extent / 2.0f, Vec2{0}, 1.0f - extent), {extent.x, extent.y}};
    renderer.drawPicture(frame().part(shown), localRect().part(shown), {color()});
}

}  // namespace engine
