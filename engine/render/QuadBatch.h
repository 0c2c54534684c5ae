#pragma once

#include <array>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The renderer's way to GL: collects a frame's quads and draws each run that shares a texture and a clip in one call.
/// Large solid quads are drawn apart, without blending: a software renderer then skips whatever they hide.
class QuadBatch {
public:
    struct Vertex {
        /// Homogeneous window coordinates.
        glm::vec3 position;
        /// Fractions of the texture, from its top left.
        Vec2 texel;
        /// Multiplied by its alpha. With an alpha of 0 it hides nothing, which makes the blending additive.
        Pixel color;
    };
    /// Anticlockwise.
    using Corners = std::array<Vertex, 4>;

    /// Clears the surface, whose pixels `viewport` will show the frame.
    void begin(Size frameSize, const Rect& viewport);
    /// `clip` is in window coordinates.
    void add(Texture& texture, const Rect& clip, const Corners& quad);
    void flush();
    /// Since `begin`.
    int drawCalls() const { return m_drawCalls; }

private:
    struct Run {
        Ref<Texture> texture;
        Rect clip;
        std::size_t endQuad = 0;
    };

    void prepareContext();
    void scissor(const Rect& clip) const;
    static bool isLargeAndSolid(const Texture& texture, const Corners& quad);
    void draw(std::size_t firstQuad, std::size_t endQuad, bool blended);

    std::vector<Corners> m_quads;
    std::vector<Run> m_runs;
    Size m_frameSize;
    Rect m_viewport;
    unsigned m_context = 0;
    unsigned m_program = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    int m_drawCalls = 0;
};

}  // namespace engine
