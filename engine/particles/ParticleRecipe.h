#pragma once

#include <optional>
#include <string>
#include <vector>

#include <json/forwards.h>

#include "engine/core/Geometry.h"
#include "engine/render/Paint.h"

namespace engine {

/// What a particle file says. Times are in seconds; angles are in degrees, anticlockwise from the right.
struct ParticleRecipe {
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Particles are thrown, then fall and slow down.
    struct Gravity {
        Range speed;
        Vec2 pull{0, 0};
        /// The share of its speed that a particle loses in a second, compounded continuously.
        float drag = 0;
    };

    /// Particles circle the emitter while their distance from it changes.
    struct Radial {
        Range startRadius;
        Range endRadius;
        Range degreesPerSecond;
    };

    std::string picture;
    Blend blend = Blend::Normal;
    /// Endless without one.
    std::optional<float> duration;
    /// How many particles appear at once at the beginning, and how many in each second after it.
    int burst = 0;
    float rate = 0;

    Range life;
    Range angle;
    Range size;
    Range spin;
    /// The middle and the half extents of the box in which particles appear.
    Vec2 source{0, 0};
    Vec2 spread{0, 0};
    Gravity gravity;
    /// Takes the place of `gravity`.
    std::optional<Radial> radial;

    // Each is passed through evenly in a particle's life, and has at least one entry.
    std::vector<float> scales;
    std::vector<float> opacities;
    std::vector<glm::vec3> colors;

    /// Throws `Json::Exception` for a damaged file.
    static ParticleRecipe read(const Json::Value& properties);
};

}  // namespace engine
