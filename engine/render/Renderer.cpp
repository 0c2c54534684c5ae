/*
 * Turns drawing in a node's own space into projected, tinted quads for the batch. The drawing
 * methods lay out corners, `add` projects them directly or through a ripple's grid, and
 * `addProjected` works out texels and colour before passing the quad on. Transform, opacity, clip
 * and ripple sit in `m_state`, which `beginFrame` resets and `Scope` restores, so each drawing
 * call depends on what was set before it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Immortal.h"
#include "engine/render/GlContext.h"
#include "engine/render/QuadBatch.h"

namespace engine {
namespace {

constexpr float kRippleRadiansPerUnit = 0.01f;
// Caps one rippled picture at 32 * 32 = 1024 quads.
constexpr int kMostRippleCells = 32;

/// Where a nine-slice's four lines lie, as fractions of `length`. Borders that do not fit shrink together.
std::array<float, 4> sliceLines(float first, float last, float length) {
    // Borders of 10 and 30 on a length of 80 give 0, 0.125, 0.625 and 1. On a length of 20 they
    // are measured against 40 instead, giving 0, 0.25, 0.25 and 1: the middle vanishes.
    const float whole = std::max(length, first + last);
    return {0, first / whole, 1 - last / whole, 1};
}

// Additive paint gets alpha 0 but keeps its faded colours. With a paint opacity of 128 and a node
// opacity of 0.5, a channel of 255 becomes 64.
Pixel premultiplied(Paint paint, float opacity) {
    const float alpha = opacity * static_cast<float>(paint.opacity) / 255;
    const auto times = [alpha](float channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5f); };
    return {times(paint.color.r), times(paint.color.g), times(paint.color.b),
            times(paint.blend == Blend::Additive ? 0 : 255)};
}

}  // namespace

Renderer& Renderer::shared() {
    static Immortal<Renderer> renderer;
    return renderer.value;
}

Renderer::Renderer()
    : m_batch{std::make_unique<QuadBatch>()},
      m_white{make<Texture>(Image{1, 1, {255, 255, 255, 255}}), {{0, 0}, {1, 1}}} {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size frameSize, float eyeDistance) {
    m_frameSize = frameSize;
    m_eyeDistance = eyeDistance;
    m_state = {.clip = {{0, 0}, frameSize}};
    m_batch->begin(frameSize, viewport());
}

void Renderer::endFrame() {
    m_batch->flush();
}

int Renderer::drawCallsOfLastFrame() const {
    return m_batch->drawCalls();
}

void Renderer::forgetContext() {
    GlContext& context = GlContext::shared();
    // Replaces the whole record, so the waiting dead textures are dropped too. Their names belong
    // to the old context and could match live textures in the new one.
    context = {.number = context.number + 1};
}

void Renderer::transform(const glm::mat3x2& space) {
    glm::mat4x3& current = m_state.transform;
    // A copy, since the columns are overwritten while the later lines still need the old axes.
    // Column 2, the direction of depth, stays as it is.
    const glm::mat2x3 axes{current[0], current[1]};
    current[0] = axes * space[0];
    current[1] = axes * space[1];
    current[3] += axes * space[2];
}

void Renderer::transformInDepth(const glm::mat3& rotation, float depth) {
    const glm::mat4x3& current = m_state.transform;
    const glm::mat3 axes = glm::mat3{current} * rotation;
    // The lift follows the depth axis from before the rotation.
    m_state.transform = {axes[0], axes[1], axes[2], current[3] + current[2] * depth};
}

glm::vec3 Renderer::project(Vec2 point) const {
    const glm::mat4x3& space = m_state.transform;
    const glm::vec3 place = space[0] * point.x + space[1] * point.y + space[3];
    if (place.z == 0) return {place.x, place.y, 1};

    const float nearness = place.z / m_eyeDistance;
    return {place.x - nearness * m_frameSize.width / 2, place.y - nearness * m_frameSize.height / 2, 1 - nearness};
}

Rect Renderer::windowBox(const Rect& area) const {
    std::array<Vec2, 4> corners = area.corners();
    for (Vec2& corner : corners) {
        const glm::vec3 projected = project(corner);
        const bool behindTheEye = projected.z <= 0;
        // Such a corner has no usable projection. Taking the whole frame means that `clip` cuts
        // nothing further and `isInView` errs on the side of drawing.
        if (behindTheEye) return {{0, 0}, m_frameSize};
        corner = Vec2{projected} / projected.z;
    }
    return Rect::around(corners);
}

void Renderer::clip(const Rect& area) {
    m_state.clip = m_state.clip.intersection(windowBox(area));
}

bool Renderer::isInView(const Rect& area) const {
    const Rect box = windowBox(area);
    const Rect& clip = m_state.clip;
    // Boxes that merely touch the clip count as in view.
    return box.right() >= clip.left() && box.left() <= clip.right() && box.top() >= clip.bottom() &&
           box.bottom() <= clip.top();
}

float Renderer::pixelsPerUnit() const {
    // The longer axis decides when the space is stretched unevenly.
    const float scale = std::max(glm::length(m_state.transform[0]), glm::length(m_state.transform[1]));
    return scale * viewport().size.height / m_frameSize.height;
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
    const glm::mat4x3& space = m_state.transform;
    // Under rotation, skew or tilt no shift could line a picture up with the pixels, so the point
    // is returned unchanged.
    const bool isSquareToFrame = space[0].y == 0 && space[1].x == 0 && space[0].z == 0 && space[1].z == 0;
    const float zoom = viewport().size.height / m_frameSize.height;
    const Vec2 scale = Vec2{space[0].x, space[1].y} * zoom;
    if (!isSquareToFrame || scale.x == 0 || scale.y == 0) return point;

    const Vec2 pixel = Vec2{space[3]} * zoom + point * scale;
    // Rounds in pixels and carries the difference back into units. At a scale of 2 with the origin
    // at 0, 10.3 lies at pixel 20.6, moves to 21 and comes back as 10.5.
    return point + (glm::floor(pixel + 0.5f) - pixel) / scale;
}

void Renderer::drawPicture(const SpriteFrame& frame, const Rect& place, Paint paint) {
    if (frame) add(frame, place.corners(), paint);
}

void Renderer::drawNineSlice(const SpriteFrame& frame, const Rect& place, Borders borders, Paint paint) {
    if (!frame || place.size.width <= 0 || place.size.height <= 0) return;

    // Used with the place's size for the corners and with the picture's size for the texels. The
    // same borders thus give different fractions, which keeps them at their own size while the
    // middle stretches. Row 0 is the bottom one.
    const auto slice = [&](Size size, int column, int row) {
        const auto across = sliceLines(borders.left, borders.right, size.width);
        const auto up = sliceLines(borders.bottom, borders.top, size.height);
        return Rect::between({across[column], up[row]}, {across[column + 1], up[row + 1]});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part = place.part(slice(place.size, column, row));
            // Absent borders, or a middle squeezed out by them, leave nothing to draw.
            if (part.size.width == 0 || part.size.height == 0) continue;
            add(frame.part(slice(frame.size(), column, row)), part.corners(), paint);
        }
    }
}

void Renderer::drawQuads(const SpriteFrame& frame, std::span<const Quad> quads, Blend blend) {
    if (!frame) return;
    for (const Quad& quad : quads) add(frame, quad.corners, {quad.color, quad.opacity, blend});
}

void Renderer::fill(const Rect& place, Paint paint) {
    add(m_white, place.corners(), paint);
}

void Renderer::add(const SpriteFrame& frame, const std::array<Vec2, 4>& corners, Paint paint) {
    if (paint.opacity == 0) return;
    if (m_state.ripple) return addRippled(frame, corners, paint);
    addProjected(frame, {project(corners[0]), project(corners[1]), project(corners[2]), project(corners[3])}, paint);
}

void Renderer::addRippled(const SpriteFrame& frame, const std::array<Vec2, 4>& corners, Paint paint) {
    const Ripple& ripple = *m_state.ripple;
    const auto displaced = [&](Vec2 fraction) {
        const glm::vec3 point = project(glm::mix(glm::mix(corners[0], corners[1], fraction.x),
                                                 glm::mix(corners[3], corners[2], fraction.x), fraction.y));
        // The wave depends on the window position, not on the picture, so cells with a common
        // corner move it alike and the grid stays closed. Multiplying by z below cancels the later
        // division, so the shift is in window units at any depth.
        const Vec2 shift = ripple.amplitude * glm::sin(ripple.phase + kRippleRadiansPerUnit * Vec2{point} / point.z);
        return point + glm::vec3{shift * point.z, 0};
    };

    const Size extent = windowBox(Rect::around(corners)).size;
    // A box of 300 by 100 with cells of 40 by 40 gives 7.5 and 2.5, rounded up to 8 by 3 cells.
    const Vec2 wanted = glm::ceil(Vec2{extent.width / ripple.cell.width, extent.height / ripple.cell.height});
    const glm::ivec2 cells{glm::clamp(wanted, 1.0f, static_cast<float>(kMostRippleCells))};
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const Rect cell = Rect::between(Vec2{column, row} / Vec2{cells}, Vec2{column + 1, row + 1} / Vec2{cells});
            const auto [a, b, c, d] = cell.corners();
            addProjected(frame.part(cell), {displaced(a), displaced(b), displaced(c), displaced(d)}, paint);
        }
    }
}

void Renderer::addProjected(const SpriteFrame& frame, const std::array<glm::vec3, 4>& corners, Paint paint) {
    const Size whole = frame.texture->size();
    // The frame's area is in pixels from the texture's top left, so `top` is the smaller value,
    // and the bottom corners below take `bottom`.
    const float left = frame.area.origin.x / whole.width;
    const float right = (frame.area.origin.x + frame.area.size.width) / whole.width;
    const float top = frame.area.origin.y / whole.height;
    const float bottom = (frame.area.origin.y + frame.area.size.height) / whole.height;
    const Pixel color = premultiplied(paint, m_state.opacity);

    m_batch->add(*frame.texture, m_state.clip,
                 {{{corners[0], {left, bottom}, color},
                   {corners[1], {right, bottom}, color},
                   {corners[2], {right, top}, color},
                   {corners[3], {left, top}, color}}});
}

}  // namespace engine
