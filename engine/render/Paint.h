#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

enum class Blend : std::uint8_t { Normal, Additive };

/// How something is drawn. The opacity is multiplied by that of the node being drawn and of its ancestors.
struct Paint {
    Color color;
    std::uint8_t opacity = 255;
    Blend blend = Blend::Normal;
};

/// Waves that run through whatever is drawn, as if it were seen through water.
struct Ripple {
    /// In radians.
    float phase = 0;
    float amplitude = 0;
    /// Pictures bend at the lines of a grid with cells of this size.
    Size cell;
};

}  // namespace engine
