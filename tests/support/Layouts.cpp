/*
 * Collects the names of packaged layouts by searching the asset directory, without descending into
 * its subdirectories.
 */
#include "tests/support/Layouts.h"

#include <filesystem>

#include "engine/core/Files.h"

std::set<std::string> packagedLayouts() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator{engine::files::assetDirectory()}) {
        if (file.path().extension() != ".json") continue;
        // Other JSON assets lack this key; searching the raw text avoids parsing each file.
        if (engine::files::read(file.path()).value().find("\"widgetTree\"") != std::string::npos) {
            names.insert(file.path().filename());
        }
    }
    return names;
}
