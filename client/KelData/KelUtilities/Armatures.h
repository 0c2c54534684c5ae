#pragma once

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/gui/NodeContainer.h"

/// Makes armatures and particle effects from the names of their files. A model whose files are missing is logged and
/// shown as the placeholder; the empty name is no model at all, and gives null or does nothing.
namespace KelUtilities {

inline constexpr char kPlaceholderModel[] = "dummyModel";

/// The movements that every model has, by index.
inline constexpr int kIdleMovement = 0;
inline constexpr int kPressedMovement = 1;

/// The z of a container that holds a touchable figure.
inline constexpr int kFigureZ = 20;

/// How a new armature plays its first movement. `Looped` leaves looping to the movement itself.
enum class Playback { Looped, Once, Still };

/// Whether the model's files are among the assets.
bool modelExists(const std::string& model);
/// Registers the model's files, and gives the name to make armatures by: the model's own, or the placeholder's.
std::string addArmatureFileInfo(const std::string& model);
/// Starts reading the files of models that are about to be registered, all at once and off the game's thread.
void prepareArmatures(const std::vector<std::string>& models);
void removeArmature(const std::string& model);

engine::Ref<engine::Armature> createArmature(const std::string& model, Playback playback = Playback::Looped);
/// A container that holds a new, playing armature.
engine::Ref<engine::NodeContainer> createArmatureContainer(const std::string& model);
/// Adds an armature without a model to the parent, inside a container at that position.
engine::Armature& createArmatureTo(engine::Node& parent, engine::Vec2 position);
/// Gives an armature its model, or another one, and plays it. False for the empty name.
bool initArmatureFiles(engine::Armature& armature, const std::string& model);

/// A container at z 80 that holds a particle effect, scaled to the window.
engine::Ref<engine::NodeContainer> createParticleContainer(const std::string& file, bool mirrored = false);

engine::Ref<engine::NodeContainer> wrapInContainer(const engine::Ref<engine::Node>& node, int z = 0);

}  // namespace KelUtilities
