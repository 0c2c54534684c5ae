#pragma once

#include <random>
#include <vector>

#include "engine/particles/ParticleRecipe.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Makes and moves the particles of one recipe, the same way in every run. Owned by a `Particles` node.
class Emitter {
public:
    explicit Emitter(ParticleRecipe recipe);

    void advance(float seconds);
    void stop() { m_emitting = false; }
    void restart();
    bool isEmitting() const { return m_emitting; }
    std::size_t count() const { return m_particles.size(); }

    const ParticleRecipe& recipe() const { return m_recipe; }
    /// The particles as they are now.
    std::vector<Quad> quads() const;

private:
    struct Particle {
        float age = 0;
        float life = 0;
        float size = 0;
        /// In radians, as is `angle`.
        float rotation = 0;
        float spin = 0;
        /// For a radial particle, the middle of its circle.
        Vec2 position{0, 0};
        Vec2 velocity{0, 0};
        float angle = 0;
        float orbit = 0;
        float startRadius = 0;
        float endRadius = 0;
    };

    float pick(ParticleRecipe::Range range);
    void emit();
    void move(Particle& particle, float seconds) const;
    Quad quadOf(const Particle& particle) const;

    ParticleRecipe m_recipe;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    /// Particles that are due, with the fraction that is carried from frame to frame.
    float m_due = 0;
    bool m_emitting = true;
};

}  // namespace engine
