#include "hosts/common/DataDirectory.h"

#include <stdexcept>

#include <unistd.h>

#include "engine/core/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::runtime_error missingAsset(const std::string& name) {
    return std::runtime_error{files::assetDirectory() + name + " is missing: run ./play to build the assets."};
}

std::runtime_error unwritable(const std::string& path) {
    return std::runtime_error{"Cannot write to " + path + ": choose another folder with --data-dir."};
}

/// The copy bears the date of its original, so that a start need not read either of them: the font is large.
void refresh(const std::string& name) {
    const auto packaged = files::assetPath(name);
    if (!packaged) throw missingAsset(name);
    const std::string copy = files::writableDirectory() + name;
    const fs::file_time_type date = fs::last_write_time(*packaged);

    std::error_code error;
    if (fs::last_write_time(copy, error) == date && fs::file_size(copy, error) == fs::file_size(*packaged)) return;

    // Another game may have the old copy open.
    const std::string temporary = copy + ".new";
    fs::copy_file(*packaged, temporary, fs::copy_options::overwrite_existing, error);
    if (!error) fs::last_write_time(temporary, date, error);
    if (!error) fs::rename(temporary, copy, error);
    if (error) throw unwritable(copy);
}

}  // namespace

void prepareDataDirectory(const fs::path& directory) {
    if (!files::assetExists("config.json")) throw missingAsset("config.json");

    std::error_code error;
    fs::create_directories(directory, error);
    if (error || access(directory.c_str(), W_OK) != 0) throw unwritable(directory);

    files::setWritableDirectory(fs::absolute(directory));
    refresh("default.ttf");
    refresh("kel.db");
}
