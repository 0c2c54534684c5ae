/*
 * Derives rectangles from points and from other rectangles; `around` and `intersection` find two
 * corners and leave the rest to `between`.
 */
#include "engine/core/Geometry.h"

namespace engine {

Rect Rect::between(Vec2 bottomLeft, Vec2 topRight) {
    // Spans from 0 to 2 and from 5 to 6 intersect in the corners 5 and 2, and the extent of -3
    // becomes 0.
    const Vec2 extent = glm::max(topRight - bottomLeft, 0.0f);
    return {bottomLeft, {extent.x, extent.y}};
}

Rect Rect::around(const std::array<Vec2, 4>& points) {
    const auto& [a, b, c, d] = points;
    return between(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

Rect Rect::part(const Rect& fractions) const {
    return {origin + fractions.origin * Vec2{size.width, size.height},
            {size.width * fractions.size.width, size.height * fractions.size.height}};
}

Rect Rect::intersection(const Rect& other) const {
    return between(glm::max(origin, other.origin), glm::min(Vec2{right(), top()}, Vec2{other.right(), other.top()}));
}

}  // namespace engine
