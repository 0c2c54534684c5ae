/*
 * Collects textured quads and sends them to GL in the order they were added. `begin` readies the
 * program and buffers and clears the surface, `add` extends the last run or starts another, and
 * `flush` uploads the vertices together and then draws run by run. `begin` has to come first in a
 * frame, because `flush` relies on the program, buffers and attributes that it binds.
 */
#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLushort, 6> kTrianglesOfQuad{0, 1, 2, 0, 2, 3};
/// As many as 16-bit indices can address.
constexpr std::size_t kMostQuads = 65536 / 4;
/// For a smaller quad a draw call of its own costs more than the blending.
constexpr float kLargeArea = 128 * 128;

// The values are the attribute locations, which `buildProgram` binds and `describe` uses.
enum Attribute : GLuint { Position, Texel, Tint };

// GL divides by w, here `position.z`, so x ends up as 2 * (x / z) / width - 1. At z = 1 in a frame
// 800 wide, 0 becomes -1, 400 becomes 0 and 800 becomes 1. Leaving the division to GL also keeps
// the texels right in perspective.
constexpr const char* kVertexShader = R"(
    uniform vec2 frameSize;
    attribute vec3 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 v_texel;
    varying vec4 v_tint;
    void main() {
        gl_Position = vec4(2.0 * position.xy / frameSize - position.z, 0.0, position.z);
        v_texel = texel;
        v_tint = tint;
    })";

// Texture and tint are both premultiplied, so their plain product is too.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 v_texel;
    varying vec4 v_tint;
    void main() {
        gl_FragColor = texture2D(picture, v_texel) * v_tint;
    })";

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Texel, "texel");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        log::error("The shaders cannot be built: %s", reason.data());
    }
    return program;
}

GLuint buildIndexBuffer() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        // Quad 1 gets 4, 5, 6, 4, 6, 7. The last index is 4 * 16383 + 3 = 65535, the largest that
        // fits.
        for (const GLushort corner : kTrianglesOfQuad) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    return buffer;
}

// While a buffer is bound, GL takes its pointer arguments as byte offsets into it.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// The vertex buffer must be bound already, as GL records it with the pointer. Bytes are
// normalised, so 255 reaches the shader as 1.
void describe(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(QuadBatch::Vertex), bufferOffset(offset));
}

/// Left, bottom, width and height in whole pixels.
glm::ivec4 rounded(const Rect& pixels) {
    const Vec2 origin = glm::round(pixels.origin);
    // Rounds both edges rather than the size, so that adjoining boxes still meet: 10.4 to 20.6
    // becomes 10 to 21, a width of 11.
    return {origin, glm::round(Vec2{pixels.right(), pixels.top()}) - origin};
}

}  // namespace

void QuadBatch::prepareContext() {
    GlContext& context = GlContext::shared();
    // `m_context` starts at 0 and the numbers at 1, so the first frame builds everything as well.
    if (std::exchange(m_context, context.number) != context.number) {
        m_program = buildProgram();
        m_indexBuffer = buildIndexBuffer();
        glGenBuffers(1, &m_vertexBuffer);
    }
    glDeleteTextures(static_cast<GLsizei>(context.deadTextures.size()), context.deadTextures.data());
    context.deadTextures.clear();

    glUseProgram(m_program);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    describe(Position, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(Texel, 2, GL_FLOAT, offsetof(Vertex, texel));
    describe(Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // For premultiplied colours: the source is added whole, and the target fades by the source's
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::begin(Size frameSize, const Rect& viewport) {
    m_frameSize = frameSize;
    m_viewport = viewport;
    m_drawCalls = 0;
    prepareContext();

    const glm::ivec4 box = rounded(viewport);
    glViewport(box[0], box[1], box[2], box[3]);
    glUniform2f(glGetUniformLocation(m_program, "frameSize"), frameSize.width, frameSize.height);
    // `glClear` respects the scissor, so one left over from the previous frame would keep part of
    // the surface from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void QuadBatch::add(Texture& texture, const Rect& clip, const Corners& quad) {
    if (m_quads.size() == kMostQuads) flush();
    // Only the last run can grow, which keeps the drawing order: textures A, B, A make three runs.
    if (m_runs.empty() || m_runs.back().texture != &texture || m_runs.back().clip != clip) {
        m_runs.push_back({&texture, clip});
    }
    m_quads.push_back(quad);
    m_runs.back().endQuad = m_quads.size();
}

void QuadBatch::scissor(const Rect& clip) const {
    if (clip == Rect{{0, 0}, m_frameSize}) return glDisable(GL_SCISSOR_TEST);

    const Vec2 frame{m_frameSize.width, m_frameSize.height};
    // From window units to surface pixels by way of fractions. In a frame of 800 by 600 shown at
    // (0, 50) in 400 by 300 pixels, a clip from (200, 150) to (600, 450) becomes 100 to 300 across
    // and 125 to 275 up.
    const glm::ivec4 box =
        rounded(m_viewport.part(Rect::between(clip.origin / frame, Vec2{clip.right(), clip.top()} / frame)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
}

bool QuadBatch::isLargeAndSolid(const Texture& texture, const Corners& quad) {
    const Vec2 diagonal = quad[2].position - quad[0].position;
    // The first corner's alpha stands for all four, as the renderer gives a quad a single colour.
    // A quad of 100 by 150 is below the limit of 16384 and stays blended.
    if (quad[0].color.a != 255 || std::abs(diagonal.x * diagonal.y) < kLargeArea) return false;
    return texture.isSolid(Rect::around(std::array{quad[0].texel, quad[1].texel, quad[2].texel, quad[3].texel}));
}

void QuadBatch::draw(std::size_t firstQuad, std::size_t endQuad, bool blended) {
    if (firstQuad == endQuad) return;
    (blended ? glEnable : glDisable)(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((endQuad - firstQuad) * kTrianglesOfQuad.size()),
                   GL_UNSIGNED_SHORT, bufferOffset(firstQuad * sizeof kTrianglesOfQuad));
    ++m_drawCalls;
}

void QuadBatch::flush() {
    glBufferData(GL_ARRAY_BUFFER, std::ssize(m_quads) * sizeof(Corners), m_quads.data(), GL_STREAM_DRAW);
    std::size_t drawn = 0;
    for (const Run& run : m_runs) {
        // Comes before `isLargeAndSolid`, because the upload that `bind` may do is what measures
        // the texture's rim.
        run.texture->bind();
        scissor(run.clip);
        for (std::size_t quad = drawn; quad < run.endQuad; ++quad) {
            if (!isLargeAndSolid(*run.texture, m_quads[quad])) continue;
            // Draws what waits before the solid quad, then that quad alone. In a run of quads 0 to
            // 4 where 2 is solid, this gives 0 to 1, then 2, and the line after the loop draws 3
            // to 4.
            draw(drawn, quad, /*blended=*/true);
            drawn = quad + 1;
            draw(quad, drawn, /*blended=*/false);
        }
        draw(std::exchange(drawn, run.endQuad), run.endQuad, /*blended=*/true);
    }
    m_quads.clear();
    m_runs.clear();
}

}  // namespace engine
