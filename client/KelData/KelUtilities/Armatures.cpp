/*
 * Turns model and effect names into nodes that are ready to be added to a scene. A name first goes
 * through addArmatureFileInfo, which settles on the model or the placeholder and loads it; the
 * armature is then dressed with the name that came back, and its idle movement is started.
 * Containers carry position and z, so the figure inside keeps its own scale.
 */
#include "client/KelData/KelUtilities/Armatures.h"

#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/core/Files.h"
#include "engine/particles/Particles.h"

using namespace engine;

namespace KelUtilities {
namespace {

constexpr int kParticleZ = 80;

// The sheets are numbered from 0: "hero" gives "hero0.png".
std::string firstSheet(const std::string& model) {
    return model + "0.png";
}

bool dress(Armature& armature, const std::string& model) {
    if (model.empty()) return false;
    KEL_LOG("model: '%s'", model.c_str());
    return armature.setModel(addArmatureFileInfo(model));
}

}  // namespace

// The first sheet stands for the whole model; the other files are not looked at.
bool modelExists(const std::string& model) {
    return !model.empty() && files::assetExists(firstSheet(model));
}

std::string addArmatureFileInfo(const std::string& model) {
    if (model.empty()) return {};

    const bool exists = modelExists(model);
    if (!exists) KEL_LOG("file:'%s' is not existed!", firstSheet(model).c_str());
    // Callers must go on with this name, not the one they passed, since only this one is loaded
    // here.
    std::string resolved = exists ? model : kPlaceholderModel;
    ArmatureLibrary::load(resolved);
    return resolved;
}

void prepareArmatures(const std::vector<std::string>& models) {
    for (const std::string& model : models) {
        // Makes the same choice as addArmatureFileInfo, so the files read ahead are those that
        // will be loaded later.
        if (!model.empty()) ArmatureLibrary::prepare(modelExists(model) ? model : kPlaceholderModel);
    }
}

void removeArmature(const std::string& model) {
    ArmatureLibrary::unload(model);
}

Ref<Armature> createArmature(const std::string& model, Playback playback) {
    auto armature = make<Armature>();
    if (!dress(*armature, model)) return nullptr;
    // With Still the model is set but no movement is started.
    if (playback != Playback::Still) {
        armature->play(kIdleMovement, playback == Playback::Once ? Loop::Once : Loop::AsDefined);
    }
    return armature;
}

Ref<NodeContainer> createArmatureContainer(const std::string& model) {
    const Ref<Armature> armature = createArmature(model);
    return armature ? wrapInContainer(armature) : nullptr;
}

// The position goes to the container and the armature stays at its origin. The armature shows no
// model until initArmatureFiles gives it one.
Armature& createArmatureTo(Node& parent, Vec2 position) {
    NodeContainer& container = parent.add<NodeContainer>();
    container.setPosition(position);
    return container.add<Armature>();
}

bool initArmatureFiles(Armature& armature, const std::string& model) {
    if (!dress(armature, model)) return false;
    armature.play(kIdleMovement);
    return true;
}

Ref<NodeContainer> createParticleContainer(const std::string& file, bool mirrored) {
    auto effect = make<Particles>(file);
    // The factors apply per axis, and a negative x flips the effect from left to right.
    effect->setScale(windowFactors() * Vec2{mirrored ? -1 : 1, 1});
    return wrapInContainer(effect, kParticleZ);
}

Ref<NodeContainer> wrapInContainer(const Ref<Node>& node, int z) {
    auto container = make<NodeContainer>();
    container->setZ(z);
    container->addChild(node);
    return container;
}

}  // namespace KelUtilities
