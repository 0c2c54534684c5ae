#pragma once

#include <optional>
#include <string>
#include <vector>

#include <json/forwards.h>

#include "engine/armature/BonePose.h"
#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

struct Bone {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    /// The place of rest in the parent's space.
    Vec2 position;
    float scale = 1;
};

/// A picture fixed to a bone.
struct SkinPiece {
    std::size_t bone = 0;
    SpriteFrame frame;
    Rect place;
    Blend blend = Blend::Normal;
};

struct Keyframe {
    /// The pace at which a bone comes to this key from the one before.
    enum class Ease { Smooth, Linear, In, Out };

    float time = 0;
    BonePose pose;
    Ease ease = Ease::Smooth;
};

struct Movement {
    std::string name;
    float seconds = 0;
    bool loops = false;
    /// The keys of each bone, in order of time. A bone without keys rests.
    std::vector<std::vector<Keyframe>> tracks;

    BonePose poseAt(std::size_t bone, float time) const;
};

/// One model as read from its files, shared by the library and by the armatures that show it.
struct ArmatureData {
    std::string name;
    /// Around the figure at rest.
    Rect bounds;
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<SkinPiece> skin;
    /// Never empty.
    std::vector<Movement> movements;

    /// Loads the sheets that the description names. Throws `Json::Exception` for a damaged description.
    static ArmatureData read(const std::string& name, const Json::Value& description);
};

}  // namespace engine
