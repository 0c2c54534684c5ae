// What the scene tree, the actions and the batching cost on top of the drawing itself.

#include <random>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr Size kFrame{1280, 720};
constexpr int kSprites = 5000;
constexpr int kSpriteSide = 16;
constexpr int kIndicesPerQuad = 6;

/// A backdrop that fills the frame, and sprites in front of it that move and turn.
class Swarm {
public:
    Swarm() {
        Director::shared().setFrameSize(kFrame);
        Director::shared().runScene(m_scene);
        m_scene->add<Sprite>(plainPicture(kFrame, {40, 60, 80, 255})).setAnchor({0, 0});
        m_backdropTexture = drawOnce();
        addSprites();
        m_spriteTexture = drawOnce();
    }
    ~Swarm() { Director::shared().shutDown(); }

    void runFrame() {
        Director::shared().update(1.0f / 60);
        Director::shared().draw();
        m_offscreen.finish();
    }

    /// The last frame's quads are still in GL's vertex buffer, so this is the bare drawing.
    void redrawFromBuffer() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, m_backdropTexture);
        glDrawElements(GL_TRIANGLES, kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, m_spriteTexture);
        glDrawElements(GL_TRIANGLES, kSprites * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(kIndicesPerQuad * sizeof(GLushort)));
        m_offscreen.finish();
    }

private:
    static SpriteFrame plainPicture(Size size, Pixel color) {
        return {make<Texture>(Image{static_cast<int>(size.width), static_cast<int>(size.height), color}),
                {{0, 0}, size}};
    }

    /// Gives the texture that was drawn last.
    GLuint drawOnce() {
        runFrame();
        GLint texture = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        return texture;
    }

    void addSprites() {
        std::mt19937 random;
        const auto upTo = [&](float limit) { return std::uniform_real_distribution{0.0f, limit}(random); };
        const auto somewhere = [&] { return Vec2{upTo(kFrame.width), upTo(kFrame.height)}; };
        const SpriteFrame picture = plainPicture({kSpriteSide, kSpriteSide}, {120, 100, 40, 128});

        for (int i = 0; i < kSprites; ++i) {
            Sprite& sprite = m_scene->add<Sprite>(picture);
            const Vec2 sway{upTo(40) - 20, upTo(40) - 20};
            sprite.setPosition(somewhere());
            sprite.setRotation(upTo(360));
            sprite.run(act::forever(act::sequence(act::moveBy(1, sway), act::moveBy(1, -sway))));
            sprite.run(act::forever(act::rotateBy(2, 360)));
        }
    }

    Offscreen m_offscreen{kFrame};
    Ref<Scene> m_scene = make<Scene>();
    GLuint m_backdropTexture = 0;
    GLuint m_spriteTexture = 0;
};

/// Long enough for the ratio to hold still from one run to the next: half a second gives a dozen frames.
void longEnough(benchmark::internal::Benchmark* benchmark) {
    constexpr double kSeconds = 4;
    benchmark->MinTime(kSeconds)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void sprites(benchmark::State& state) {
    Swarm swarm;
    for (auto _ : state) swarm.runFrame();
}
BENCHMARK(sprites)->Apply(longEnough);

void sprites_floor(benchmark::State& state) {
    const Swarm swarm;
    for (auto _ : state) swarm.redrawFromBuffer();
}
BENCHMARK(sprites_floor)->Apply(longEnough);

}  // namespace
