#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace engine {

struct ArmatureData;

/// The armature models that are loaded, process-wide. A model M is the description "M.ExportJson", which names its own
/// sheets ("M0.png" with the frame list "M0.plist", and so on). Armatures share their model, so unloading one harms
/// nothing on stage.
namespace ArmatureLibrary {

/// Does nothing for a model that is loaded already. A missing or damaged file is logged as an error and gives false.
bool load(const std::string& model);
/// Starts reading the description on another thread, so that several models that a screen will load in a row are
/// read side by side. Only `load` or `loadAsync` adds the model, and any fault is logged then; call them soon after.
void prepare(const std::string& model);
/// Reads the description off the main thread. `done` is called in a later frame, also when the loading failed.
void loadAsync(const std::string& model, Callback<> done);
/// Does nothing for a model that is not loaded.
void unload(const std::string& model);
void unloadAll();

/// Null unless the model is loaded.
std::shared_ptr<const ArmatureData> find(const std::string& model);

}  // namespace ArmatureLibrary
}  // namespace engine
