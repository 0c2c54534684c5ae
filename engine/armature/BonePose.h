#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// How far a bone is from its place of rest. Rotation is in degrees, clockwise.
struct BonePose {
    Vec2 offset{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
};

inline BonePose mix(const BonePose& from, const BonePose& to, float share) {
    return {glm::mix(from.offset, to.offset, share), glm::mix(from.rotation, to.rotation, share),
            glm::mix(from.scale, to.scale, share), glm::mix(from.opacity, to.opacity, share)};
}

}  // namespace engine
