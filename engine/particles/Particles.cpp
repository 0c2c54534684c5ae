/*
 * Ties an emitter's simulation to a scene node. The constructor reads a recipe and its picture and
 * starts the effect; `restart` schedules `advance`, which moves the particles, and `draw` hands
 * the emitter's quads to the renderer. When the file yields no recipe there is no emitter, and the
 * public methods then do nothing.
 */
#include "engine/particles/Particles.h"

#include <json/value.h>

#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/particles/Emitter.h"

namespace engine {

Particles::Particles(const std::string& file) {
    const Json::Value properties = readPropertyList(file);
    if (properties.isNull()) return;
    try {
        m_emitter = std::make_unique<Emitter>(ParticleRecipe::read(properties));
    } catch (const Json::Exception& fault) {
        log::error("Cannot load the particle effect %s: %s", file.c_str(), fault.what());
        return;
    }
    m_picture = SpriteFrame::load(m_emitter->recipe().picture);
    restart();
}

Particles::~Particles() = default;

void Particles::stop() {
    if (m_emitter) m_emitter->stop();
}

void Particles::restart() {
    if (!m_emitter) return;
    m_emitter->restart();
    schedule({this, &Particles::advance});
}

bool Particles::isEmitting() const {
    return m_emitter && m_emitter->isEmitting();
}

std::size_t Particles::particleCount() const {
    return m_emitter ? m_emitter->count() : 0;
}

// Needs no check for an emitter, as only `restart` schedules it, past its own check.
void Particles::advance(float seconds) {
    m_emitter->advance(seconds);
    if (!isEmitting() && particleCount() == 0) unschedule(&Particles::advance);
}

void Particles::draw(Renderer& renderer) {
    if (particleCount() > 0) renderer.drawQuads(m_picture, m_emitter->quads(), m_emitter->recipe().blend);
}

}  // namespace engine
