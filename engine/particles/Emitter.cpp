/*
 * Simulates the particles of one recipe and turns them into coloured quads. `advance` ages and
 * moves the living particles, removes the dead ones and then emits those that are due, so new ones
 * are first drawn at age zero. `quads` changes nothing: it derives size, colour, opacity and
 * radius from the share of its life that a particle has used up.
 */
#include "engine/particles/Emitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// After a stall the effect carries on instead of making up for it with one dense clump.
constexpr float kLongestEmission = 0.1f;

Vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Blends the two entries around `share`, from 0 to 1. With three entries, a share of 0.25 gives
// place 0.5, halfway between the first two; a share of 1 gives place 2, where `min` keeps the
// index in range. The curve must not be empty.
template <class T>
T sample(const std::vector<T>& curve, float share) {
    const float place = share * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], glm::fract(place));
}

// Clamps first, because converting a float that does not fit the byte is undefined.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

Emitter::Emitter(ParticleRecipe recipe) : m_recipe{std::move(recipe)} {
    restart();
}

void Emitter::restart() {
    m_particles.clear();
    m_elapsed = 0;
    // The burst appears at the next `advance`. The random generator is not reset, so a restarted
    // effect draws new values.
    m_due = static_cast<float>(m_recipe.burst);
    m_emitting = true;
}

void Emitter::advance(float seconds) {
    for (Particle& particle : m_particles) move(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_emitting) return;

    float emission = std::min(seconds, kLongestEmission);
    if (m_recipe.duration) {
        // Emits only for what is left of the duration: at 0.95 of 1 second, a step of 0.1 emits
        // for 0.05. A duration of 0 still lets the burst out.
        emission = std::min(emission, *m_recipe.duration - m_elapsed);
        m_elapsed += seconds;
        m_emitting = m_elapsed < *m_recipe.duration;
    }
    // At a rate of 30, a step of 0.05 seconds makes 1.5 particles due: one is emitted and 0.5 is
    // carried over.
    for (m_due += m_recipe.rate * emission; m_due >= 1; m_due -= 1) emit();
}

std::vector<Quad> Emitter::quads() const {
    std::vector<Quad> quads;
    quads.reserve(m_particles.size());
    for (const Particle& particle : m_particles) quads.push_back(quadOf(particle));
    return quads;
}

float Emitter::pick(ParticleRecipe::Range range) {
    return glm::mix(range.low, range.high, std::uniform_real_distribution<float>{}(m_random));
}

void Emitter::emit() {
    Particle& particle = m_particles.emplace_back();
    particle.life = pick(m_recipe.life);
    particle.size = pick(m_recipe.size);
    particle.spin = glm::radians(pick(m_recipe.spin));
    if (particle.spin != 0) particle.rotation = glm::radians(pick({0, 360}));
    particle.angle = glm::radians(pick(m_recipe.angle));
    particle.position = m_recipe.source + m_recipe.spread * Vec2{pick({-1, 1}), pick({-1, 1})};

    if (m_recipe.radial) {
        particle.orbit = glm::radians(pick(m_recipe.radial->degreesPerSecond));
        particle.startRadius = pick(m_recipe.radial->startRadius);
        particle.endRadius = pick(m_recipe.radial->endRadius);
    } else {
        particle.velocity = direction(particle.angle) * pick(m_recipe.gravity.speed);
    }
}

void Emitter::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    if (m_recipe.radial) {
        particle.angle += particle.orbit * seconds;
    } else {
        particle.velocity += m_recipe.gravity.pull * seconds;
        // The exponential makes the slowing independent of the frame rate: two half steps shrink
        // the speed by the same factor as one whole step.
        particle.velocity *= std::exp(-m_recipe.gravity.drag * seconds);
        particle.position += particle.velocity * seconds;
    }
}

Quad Emitter::quadOf(const Particle& particle) const {
    const float share = particle.age / particle.life;
    // Outside radial mode both radii stay 0, so the centre is simply the position.
    const Vec2 centre =
        particle.position + direction(particle.angle) * glm::mix(particle.startRadius, particle.endRadius, share);
    const Vec2 right = direction(particle.rotation) * (particle.size * sample(m_recipe.scales, share) / 2);
    const Vec2 up{-right.y, right.x};
    const glm::vec3 color = sample(m_recipe.colors, share);
    return {{centre - right - up, centre + right - up, centre + right + up, centre - right + up},
            {toByte(color.r), toByte(color.g), toByte(color.b)},
            toByte(sample(m_recipe.opacities, share) * 255)};
}

}  // namespace engine
