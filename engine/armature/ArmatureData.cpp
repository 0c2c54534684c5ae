/*
 * Turns the JSON description of an armature into an `ArmatureData` and finds a bone's pose at a
 * given time. `read` takes the bones first, because the skin and the movements name bones and are
 * stored by their index. An unknown bone, piece or ease is thrown as a `Json::RuntimeError`, so a
 * caller gets a whole model or none.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>

#include <json/value.h>

namespace engine {
namespace {

using Ease = Keyframe::Ease;

// Bends a share of 0 to 1 and keeps both ends in place: 0.25 becomes 0.0625 with `In`, 0.4375 with
// `Out` and about 0.156 with `Smooth`.
float eased(Ease ease, float share) {
    switch (ease) {
        case Ease::Smooth: return glm::smoothstep(0.0f, 1.0f, share);
        case Ease::In: return share * share;
        case Ease::Out: return share * (2 - share);
        case Ease::Linear: break;
    }
    return share;
}

// A description is measured as its pictures are drawn, with y pointing down.

Vec2 readPoint(const Json::Value& x, const Json::Value& y) {
    return {x.asFloat(), -y.asFloat()};
}

Rect readBox(const Json::Value& box) {
    // The box gives its top left corner, and `Rect` wants the bottom left. {10, 20, 30, 40}
    // becomes the origin (10, -60) with the size 30 by 40, so its top is at -20.
    const Size size{box[2].asFloat(), box[3].asFloat()};
    return {readPoint(box[0], box[1]) - Vec2{0, size.height}, size};
}

std::size_t indexOfBone(const std::vector<Bone>& bones, const std::string& name) {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    if (bone == bones.end()) throw Json::RuntimeError{"unknown bone " + name};
    return static_cast<std::size_t>(bone - bones.begin());
}

std::vector<Bone> readBones(const Json::Value& list) {
    std::vector<Bone> bones;
    for (const Json::Value& entry : list) {
        std::optional<std::size_t> parent;
        // Only the bones read so far are searched, so a parent that is listed later, or the bone
        // itself, is thrown as unknown. This keeps parents ahead of their children.
        if (entry.isMember("parent")) parent = indexOfBone(bones, entry["parent"].asString());
        bones.push_back({entry["name"].asString(), parent, readPoint(entry["at"][0], entry["at"][1]),
                         entry.get("scale", 1).asFloat()});
    }
    return bones;
}

std::vector<SkinPiece> readSkin(const Json::Value& description, const std::vector<Bone>& bones) {
    SpriteSheet frames;
    for (const Json::Value& sheet : description["sheets"]) {
        frames.merge(loadSpriteSheet(sheet.asString() + ".plist", sheet.asString() + ".png"));
    }

    std::vector<SkinPiece> skin;
    for (const Json::Value& entry : description["skin"]) {
        const auto frame = frames.find(entry["piece"].asString());
        if (frame == frames.end()) throw Json::RuntimeError{"unknown piece " + entry["piece"].asString()};
        skin.push_back({indexOfBone(bones, entry["bone"].asString()), frame->second, readBox(entry["box"]),
                        entry["additive"].asBool() ? Blend::Additive : Blend::Normal});
    }
    return skin;
}

Ease readEase(const std::string& name) {
    if (name.empty()) return Ease::Smooth;
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    throw Json::RuntimeError{"unknown ease " + name};
}

Keyframe readKey(const Json::Value& key) {
    const Vec2 stretch{key.get("scaleX", 1).asFloat(), key.get("scaleY", 1).asFloat()};
    const BonePose pose{readPoint(key["x"], key["y"]), key["turn"].asFloat(), stretch * key.get("scale", 1).asFloat(),
                        key.get("opacity", 1).asFloat()};
    return {key["time"].asFloat(), pose, readEase(key["ease"].asString())};
}

Movement readMovement(const Json::Value& entry, const std::vector<Bone>& bones) {
    Movement movement{entry["name"].asString(), entry["seconds"].asFloat(), entry["loop"].asBool(), {}};
    if (movement.seconds <= 0) throw Json::RuntimeError{movement.name + " takes no time"};

    // Each bone gets a track, empty if the movement does not name it, so `poseAt` can index the
    // list by bone without a check.
    movement.tracks.resize(bones.size());
    const Json::Value& tracks = entry["tracks"];
    for (const std::string& bone : tracks.getMemberNames()) {
        std::vector<Keyframe>& track = movement.tracks[indexOfBone(bones, bone)];
        for (const Json::Value& key : tracks[bone]) track.push_back(readKey(key));
        // `poseAt` searches by halves and needs this order. Equal times pass, and make the bone
        // jump to the later key at that moment.
        if (!std::ranges::is_sorted(track, {}, &Keyframe::time)) {
            throw Json::RuntimeError{"the keys of " + bone + " are out of order"};
        }
    }
    return movement;
}

}  // namespace

BonePose Movement::poseAt(std::size_t bone, float time) const {
    const std::vector<Keyframe>& track = tracks[bone];
    if (track.empty()) return {};

    // This is the first key after `time`, so `last` is at or before `time` and the division below
    // is never by zero. Before the first key and after the last, the nearest pose is held.
    const auto next = std::ranges::upper_bound(track, time, {}, &Keyframe::time);
    if (next == track.begin()) return next->pose;
    const Keyframe& last = *std::prev(next);
    if (next == track.end()) return last.pose;
    return mix(last.pose, next->pose, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

ArmatureData ArmatureData::read(const std::string& name, const Json::Value& description) {
    ArmatureData data{name, readBox(description["bounds"]), readBones(description["bones"]), {}, {}};
    data.skin = readSkin(description, data.bones);
    for (const Json::Value& entry : description["movements"]) data.movements.push_back(readMovement(entry, data.bones));

    if (data.movements.empty()) throw Json::RuntimeError{"no movements"};
    if (data.bounds.size.width <= 0 || data.bounds.size.height <= 0) throw Json::RuntimeError{"empty bounds"};
    return data;
}

}  // namespace engine
