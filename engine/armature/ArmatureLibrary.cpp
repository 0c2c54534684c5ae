/*
 * Keeps the loaded models in one map and the descriptions being read ahead in another. Neither map
 * has a lock, so calls belong on one thread; other threads run only `parse`. Both `load` and
 * `loadAsync` take a prepared description if there is one and end in `add`, which builds the model
 * and logs a fault.
 */
#include "engine/armature/ArmatureLibrary.h"

#include <future>
#include <map>

#include <json/json.h>

#include "engine/armature/ArmatureData.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine::ArmatureLibrary {
namespace {

constexpr const char* kExtension = ".ExportJson";

using Models = std::map<std::string, std::shared_ptr<const ArmatureData>>;
using Description = std::shared_future<Json::Value>;

Models& models() {
    static Immortal<Models> loaded;
    return loaded.value;
}

/// Descriptions that are being read ahead of their `load`.
std::map<std::string, Description>& prepared() {
    static Immortal<std::map<std::string, Description>> reading;
    return reading.value;
}

Json::Value parse(const std::optional<std::string>& path) {
    const std::optional<std::string> text = path ? files::read(*path) : std::nullopt;
    if (!text) throw Json::RuntimeError{"the file is missing"};

    Json::Value description;
    std::string faults;
    const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder{}.newCharReader()};
    if (!reader->parse(text->data(), text->data() + text->size(), &description, &faults)) {
        throw Json::RuntimeError{faults};
    }
    return description;
}

Description describe(const std::string& model, std::launch when) {
    // The path is worked out at once on the calling thread; only `parse` waits or runs elsewhere.
    // What it throws stays in the future until `get`.
    return std::async(when, parse, files::assetPath(model + kExtension));
}

/// The prepared description if there is one, else a new one read as `when` says.
Description takeDescription(const std::string& model, std::launch when) {
    // Taken out of the map, so a prepared description serves one load and a later one reads the
    // file anew.
    auto early = prepared().extract(model);
    return early ? std::move(early.mapped()) : describe(model, when);
}

bool add(const std::string& model, const Description& description) {
    if (models().contains(model)) return true;
    try {
        // `get` waits for the reader and throws again what `parse` threw. The model is built
        // before `emplace` runs, so a failure leaves no entry.
        models().emplace(model, std::make_shared<ArmatureData>(ArmatureData::read(model, description.get())));
        return true;
    } catch (const Json::Exception& fault) {
        log::error("Cannot load the armature %s%s: %s", model.c_str(), kExtension, fault.what());
        return false;
    }
}

}  // namespace

bool load(const std::string& model) {
    // A deferred read runs inside `get`, so a model that is already loaded costs no reading.
    return add(model, takeDescription(model, std::launch::deferred));
}

void prepare(const std::string& model) {
    if (models().contains(model) || prepared().contains(model)) return;
    prepared().emplace(model, describe(model, std::launch::async));
}

void loadAsync(const std::string& model, Callback<> done) {
    // The next frame waits for the reader if it must, so the order of events never depends on the machine's speed.
    Scheduler::shared().post([model, description = takeDescription(model, std::launch::async), done = std::move(done)] {
        add(model, description);
        done();
    });
}

void unload(const std::string& model) {
    models().erase(model);
}

void unloadAll() {
    // Dropping the last hold on a read in progress waits for its thread to finish.
    prepared().clear();
    models().clear();
}

std::shared_ptr<const ArmatureData> find(const std::string& model) {
    const auto entry = models().find(model);
    return entry == models().end() ? nullptr : entry->second;
}

}  // namespace engine::ArmatureLibrary
