#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

/// A point or an offset. The origin is at the bottom left and y points up.
using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width{static_cast<float>(w)}, height{static_cast<float>(h)} {}
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 centre() const { return origin + Vec2{size.width, size.height} / 2.0f; }

    /// The edges count as inside.
    bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

}  // namespace engine
