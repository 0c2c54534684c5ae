#pragma once

#include <array>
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

    /// Empty when the corners are the wrong way round.
    static Rect between(Vec2 bottomLeft, Vec2 topRight);
    static Rect around(const std::array<Vec2, 4>& points);
    bool operator==(const Rect&) const = default;

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 centre() const { return origin + Vec2{size.width, size.height} / 2.0f; }
    /// Anticlockwise from the bottom left.
    std::array<Vec2, 4> corners() const { return {{origin, {right(), bottom()}, {right(), top()}, {left(), top()}}}; }
    /// The part given in fractions of this rectangle: {{0, 0}, {0.5, 1}} is the left half.
    Rect part(const Rect& fractions) const;
    Rect intersection(const Rect& other) const;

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
