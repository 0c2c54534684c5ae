#include "hosts/common/DataDirectory.h"

#include <stdexcept>

#include <unistd.h>

#include "engine/core/Files.h"

using namespace engine;

namespace {

std::runtime_error missingAsset(const std::string& name) {
    return std::runtime_error{files::assetDirectory() + name + " is missing: run ./play to build the assets."};
}

std::runtime_error unwritable(const std::string& path) {
    return std::runtime_error{"Cannot write to " + path + ": choose another folder with --data-dir."};
}

void refresh(const std::string& name) {
    const auto packaged = files::readAsset(name);
    if (!packaged) throw missingAsset(name);
    const std::string copy = files::writableDirectory() + name;
    if (files::read(copy) != packaged && !files::write(copy, *packaged)) throw unwritable(copy);
}

}  // namespace

void prepareDataDirectory(const std::filesystem::path& directory) {
    if (!files::assetExists("config.json")) throw missingAsset("config.json");

    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error || access(directory.c_str(), W_OK) != 0) throw unwritable(directory);

    files::setWritableDirectory(std::filesystem::absolute(directory));
    refresh("default.ttf");
    refresh("kel.db");
}
