#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Emitter;

/// A particle effect read from a plist file, emitting around the node's origin from the moment it is on stage.
class Particles : public Node {
public:
    /// A missing or damaged file is logged as an error and gives an effect that shows nothing.
    explicit Particles(const std::string& file);
    ~Particles() override;

    /// Emits no more; the particles in flight live out their time.
    void stop();
    /// Drops the particles in flight and emits from the beginning.
    void restart();
    /// False once stopped, and once the duration of a finite effect is over.
    bool isEmitting() const;
    std::size_t particleCount() const;

protected:
    void draw(Renderer& renderer) override;

private:
    void advance(float seconds);

    std::unique_ptr<Emitter> m_emitter;
    SpriteFrame m_picture;
};

}  // namespace engine
