#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

class QuadBatch;

/// The widths of a nine-slice picture's borders, which keep their size while the middle stretches.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture's four corners, anticlockwise from its bottom left, and its tint.
struct Quad {
    std::array<Vec2, 4> corners;
    Color color;
    std::uint8_t opacity = 255;
};

/// What nodes draw with, each in its own space. Quads that follow one another with the same texture make one draw call.
class Renderer {
    struct State {
        /// From the current space to the frame's. A point's z is its height above the frame.
        glm::mat4x3 transform{1};
        float opacity = 1;
        const Ripple* ripple = nullptr;
        /// In window coordinates.
        Rect clip;
    };

public:
    /// Takes back, at the end of its block, every change of space, opacity, clip and ripple that was made since it
    /// began.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Renderer& renderer) : m_renderer{renderer}, m_saved{renderer.m_state} {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_renderer.m_state = m_saved; }

    private:
        Renderer& m_renderer;
        State m_saved;
    };

    static Renderer& shared();

    Renderer();
    ~Renderer();

    void drawPicture(const SpriteFrame& frame, const Rect& place, Paint paint = {});
    void drawNineSlice(const SpriteFrame& frame, const Rect& place, Borders borders, Paint paint = {});
    /// Many copies of one picture.
    void drawQuads(const SpriteFrame& frame, std::span<const Quad> quads, Blend blend = Blend::Normal);
    void fill(const Rect& place, Paint paint);

    // Each of these lasts until the enclosing scope ends: `const Renderer::Scope scope{renderer}; renderer.clip(box);`

    /// Enters a space given by its axes and its origin (the three columns) in the current one.
    void transform(const glm::mat3x2& space);
    /// Turns the current space out of the frame's plane and lifts it towards the viewer.
    void transformInDepth(const glm::mat3& rotation, float depth);
    void fade(std::uint8_t opacity) { m_state.opacity *= static_cast<float>(opacity) / 255; }
    /// Nothing is drawn outside the window's box around `area`, nor outside any clip that is already in force.
    void clip(const Rect& area);
    /// The ripple must outlive the scope.
    void setRipple(const Ripple& ripple) { m_state.ripple = &ripple; }

    /// False when `area` lies wholly outside the frame or the clip.
    bool isInView(const Rect& area) const;
    /// How many of the surface's pixels one unit of the current space covers.
    float pixelsPerUnit() const;
    /// The nearest point that falls on a corner of the surface's pixels, where small pictures stay sharp.
    Vec2 snapToPixel(Vec2 point) const;

    // For the director and the host

    /// The pixels of the surface that show the frame; the rest stays black. By default the frame's size at (0, 0).
    void setViewport(Rect pixels) { m_viewport = pixels; }
    void beginFrame(Size frameSize, float eyeDistance);
    void endFrame();
    int drawCallsOfLastFrame() const;
    /// The GL context is a new one: shaders and textures are made again as they are needed.
    void forgetContext();

private:
    /// A point of the current space in homogeneous window coordinates.
    glm::vec3 project(Vec2 point) const;
    Rect windowBox(const Rect& area) const;
    Rect viewport() const { return m_viewport.value_or(Rect{{0, 0}, m_frameSize}); }
    void add(const SpriteFrame& frame, const std::array<Vec2, 4>& corners, Paint paint);
    void addRippled(const SpriteFrame& frame, const std::array<Vec2, 4>& corners, Paint paint);
    void addProjected(const SpriteFrame& frame, const std::array<glm::vec3, 4>& corners, Paint paint);

    std::unique_ptr<QuadBatch> m_batch;
    SpriteFrame m_white;
    State m_state;
    std::optional<Rect> m_viewport;
    Size m_frameSize;
    float m_eyeDistance = 1;
};

}  // namespace engine
