#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/BonePose.h"
#include "engine/scene/Node.h"

namespace engine {

struct ArmatureData;
struct Movement;

enum class MovementEvent { Start, Complete, LoopComplete };

/// Whether a movement repeats as its model says, or plays once and holds its last frame.
enum class Loop { AsDefined, Once };

/// An animated figure or effect: a model of the `ArmatureLibrary`, posed by one movement at a time.
///
/// The model stands on the node's origin whatever the anchor. Size and anchor are set with the model, so that the
/// node's rectangle covers the figure at rest. Opacity and tint reach every bone; children are ordinary nodes.
class Armature : public Node {
public:
    using Listener = Callback<Armature&, MovementEvent, const std::string& /*movement*/>;

    /// Empty: it shows and plays nothing until it is given a model.
    Armature();
    explicit Armature(const std::string& model);

    /// Shows a loaded model in the first frame of its first movement, not playing. A model that is not loaded is
    /// logged as an error and leaves the armature as it was.
    bool setModel(const std::string& model);
    bool hasModel() const { return m_model != nullptr; }
    /// Empty without a model.
    std::string modelName() const;

    /// Replaces the current movement, which reports nothing more, and reports the start before it returns.
    void play(int index, Loop loop = Loop::AsDefined);
    void play(std::string_view movement, Loop loop = Loop::AsDefined);
    /// Holds the current frame.
    void stop();
    bool isPlaying() const { return m_playing; }
    /// The name of the movement played last; empty before the first.
    std::string movement() const;

    /// One listener. A movement played once reports `Complete`, a looping one `LoopComplete` after every pass.
    void onMovement(Listener listener) { m_listener = std::move(listener); }

protected:
    void draw(Renderer& renderer) override;

private:
    void start(const Movement& movement, Loop loop);
    void advance(float seconds);
    void report(MovementEvent event);
    BonePose poseOf(std::size_t bone) const;

    std::shared_ptr<const ArmatureData> m_model;
    const Movement* m_movement = nullptr;
    Listener m_listener;
    /// Where the bones were when the movement began, so that they glide into it.
    std::vector<BonePose> m_leftPose;
    float m_time = 0;
    float m_sinceStart = 0;
    bool m_playing = false;
    bool m_looping = false;
};

}  // namespace engine
