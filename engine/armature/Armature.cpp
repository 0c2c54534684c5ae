/*
 * Plays the movements of a model made of bones and draws its skin. `play` finds a movement,
 * `start` resets the clocks and schedules `advance`, and `advance` moves the time on and reports
 * loops and the end to the listener. `draw` asks `poseOf` for each bone's pose at the current
 * time, places the bone within its parent and then draws the skin pieces. `m_leftPose` keeps the
 * pose in which the previous movement was left, and the new one glides in from there.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.08f;
/// Frame times add up with rounding errors, which must not cost a movement one more frame.
constexpr float kTimeTolerance = 1e-4f;

/// A bone's space within the armature's.
struct BoneSpace {
    glm::mat3 transform{1};
    float opacity = 1;
};

glm::mat3 transformOf(const Bone& bone, const BonePose& pose) {
    const float angle = glm::radians(pose.rotation);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const Vec2 scale = pose.scale * bone.scale;
    // The columns are the bone's x axis, its y axis and its origin. A positive rotation turns
    // clockwise where y points up: at 90 degrees the x axis becomes (0, -1).
    return {glm::vec3{cosine, -sine, 0} * scale.x, glm::vec3{sine, cosine, 0} * scale.y,
            glm::vec3{bone.position + pose.offset, 1}};
}

// The opacity is limited to 1 before it becomes a byte, as a larger value would wrap round to a
// faint one.
Quad quadOf(const Rect& place, const BoneSpace& space, Color tint) {
    const auto corner = [&](float x, float y) { return Vec2{space.transform * glm::vec3{x, y, 1}}; };
    return {{corner(place.left(), place.bottom()), corner(place.right(), place.bottom()),
             corner(place.right(), place.top()), corner(place.left(), place.top())},
            tint,
            static_cast<std::uint8_t>(std::lround(std::clamp(space.opacity, 0.0f, 1.0f) * 255))};
}

}  // namespace

Armature::Armature() = default;

Armature::Armature(const std::string& model) {
    setModel(model);
}

bool Armature::setModel(const std::string& model) {
    std::shared_ptr<const ArmatureData> data = ArmatureLibrary::find(model);
    // Nothing has been changed yet, so after a failure the old model carries on.
    if (!data) {
        log::error("The armature model \"%s\" is not loaded", model.c_str());
        return false;
    }

    stop();
    m_model = std::move(data);
    // It points into the old model's movements, which may just have been freed. The left pose goes
    // too, as it is indexed by the old model's bones.
    m_movement = nullptr;
    m_leftPose.clear();
    m_time = 0;

    const Rect& bounds = m_model->bounds;
    Node::setSize(bounds.size);
    // Puts the anchor on the armature's own origin: bounds that begin at -50 and are 200 wide give
    // 0.25.
    setAnchor(-bounds.origin / Vec2{bounds.size.width, bounds.size.height});
    return true;
}

std::string Armature::modelName() const {
    return m_model ? m_model->name : std::string{};
}

void Armature::play(int index, Loop loop) {
    if (!m_model) return;
    if (index < 0 || index >= std::ssize(m_model->movements)) {
        return log::error("The armature \"%s\" has no movement %d", m_model->name.c_str(), index);
    }
    start(m_model->movements[static_cast<std::size_t>(index)], loop);
}

void Armature::play(std::string_view movement, Loop loop) {
    if (!m_model) return;
    const auto found = std::ranges::find(m_model->movements, movement, &Movement::name);
    if (found == m_model->movements.end()) {
        return log::error("The armature \"%s\" has no movement \"%s\"", m_model->name.c_str(),
                          std::string{movement}.c_str());
    }
    start(*found, loop);
}

void Armature::stop() {
    m_playing = false;
    unschedule(&Armature::advance);
}

std::string Armature::movement() const {
    return m_movement ? m_movement->name : std::string{};
}

void Armature::start(const Movement& movement, Loop loop) {
    // Built separately, because `poseOf` still reads the old `m_leftPose`. A movement broken off
    // during its glide is thus left in its mixed pose. The first movement and a restart of the
    // same one get no glide.
    std::vector<BonePose> leftPose;
    if (m_movement && m_movement != &movement) {
        for (std::size_t bone = 0; bone < m_model->bones.size(); ++bone) leftPose.push_back(poseOf(bone));
    }
    m_leftPose = std::move(leftPose);

    m_movement = &movement;
    // The caller can keep a movement from looping, but cannot make one loop that is not defined
    // so.
    m_looping = loop == Loop::AsDefined && movement.loops;
    // This clock is set back at each loop, while `m_sinceStart` runs on, so the glide happens only
    // once.
    m_time = 0;
    m_sinceStart = 0;
    m_playing = true;
    schedule({this, &Armature::advance});
    // Comes last, since the handler may start another movement, whose state must not be
    // overwritten here.
    report(MovementEvent::Start);
}

void Armature::advance(float seconds) {
    // A handler may drop the last other reference, and the loop still needs the members
    // afterwards.
    const Ref<Armature> keepAlive{this};
    m_time += seconds;
    m_sinceStart += seconds;

    // A handler that starts another movement sets the time back, which ends the loop.
    while (m_playing && m_time + kTimeTolerance >= m_movement->seconds) {
        if (m_looping) {
            // Subtracting keeps the surplus: 1.1 seconds into a movement of 1 second, it goes on
            // at 0.1.
            m_time -= m_movement->seconds;
            report(MovementEvent::LoopComplete);
        } else {
            m_time = m_movement->seconds;
            // `m_sinceStart` stands still from here on, so a movement shorter than the glide would
            // otherwise stay frozen in a mixed pose.
            m_leftPose.clear();
            // Stops before it reports, so that a movement started by the handler keeps running.
            stop();
            report(MovementEvent::Complete);
        }
    }
}

void Armature::report(MovementEvent event) {
    m_listener(*this, event, movement());
}

BonePose Armature::poseOf(std::size_t bone) const {
    // Until something is played, the model shows the start of its first movement, so it needs at
    // least one.
    const BonePose pose = (m_movement ? *m_movement : m_model->movements.front()).poseAt(bone, m_time);
    if (m_leftPose.empty() || m_sinceStart >= kGlideSeconds) return pose;
    // After 0.02 of the 0.08 seconds the weight is 0.25.
    return mix(m_leftPose[bone], pose, m_sinceStart / kGlideSeconds);
}

void Armature::draw(Renderer& renderer) {
    if (!m_model) return;

    std::vector<BoneSpace> spaces;
    spaces.reserve(m_model->bones.size());
    for (const Bone& bone : m_model->bones) {
        const BonePose pose = poseOf(spaces.size());
        // Parents must come before their children in `bones`, or their space would not be there
        // yet.
        const BoneSpace parent = bone.parent ? spaces[*bone.parent] : BoneSpace{};
        // With the parent's matrix on the left, a point goes through the bone's own transform
        // first. Opacities multiply, so 0.5 within 0.5 gives 0.25.
        spaces.push_back({parent.transform * transformOf(bone, pose), parent.opacity * pose.opacity});
    }

    for (const SkinPiece& piece : m_model->skin) {
        const Quad quad = quadOf(piece.place, spaces[piece.bone], color());
        // Tested after rounding to a byte, so a piece with an opacity of 0.001 is skipped as well.
        if (quad.opacity > 0) renderer.drawQuads(piece.frame, {&quad, 1}, piece.blend);
    }
}

}  // namespace engine
