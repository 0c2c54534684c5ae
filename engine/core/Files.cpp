/*
 * Finds assets by name, reads and replaces whole files, and keeps a small JSON object of saved
 * texts. Asset lookups pass through `assetPath`, which gives a path only for a regular file. The
 * saved texts are read from disk at each call and written back through `write`. The two
 * directories are shared state without a lock, so they must be set before other threads read them.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <json/json.h>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::string withSeparator(std::string directory) {
    if (!directory.ends_with('/')) directory += '/';
    return directory;
}

std::string assetsBesideExecutable() {
    std::error_code ignored;
    // An executable at /opt/game/bin/game gives /opt/game/assets/.
    return withSeparator(fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets");
}

struct Directories {
    std::string assets = assetsBesideExecutable();
    std::string writable = "./";
};

Directories& directories() {
    static Directories current;
    return current;
}

bool staysInside(std::string_view name) {
    const fs::path path{name};
    // A null character would end the path early in the C calls that open it. Only a whole step of
    // ".." is refused, so "a..b.png" passes.
    return path.is_relative() && name.find('\0') == std::string_view::npos &&
           std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

bool writeToDisk(const std::string& path, std::string_view content) {
    File file{std::fopen(path.c_str(), "wb")};
    if (!file) return false;
    // `fwrite` returns 0 for an empty block, so empty content is let through on its own.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    // The content must be on the disk before `write` renames the file, and `release` lets `fclose`
    // run once with its result checked.
    return written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
           std::fclose(file.release()) == 0;
}

std::string userDefaultsPath() {
    return writableDirectory() + "user-defaults.json";
}

Json::Value readUserDefaults() {
    Json::Value values;
    const bool sound = Json::Reader{}.parse(read(userDefaultsPath()).value_or(""), values) && values.isObject();
    return sound ? values : Json::Value{Json::objectValue};
}

}  // namespace

const std::string& assetDirectory() {
    return directories().assets;
}

void setAssetDirectory(std::string directory) {
    directories().assets = withSeparator(std::move(directory));
}

const std::string& writableDirectory() {
    return directories().writable;
}

void setWritableDirectory(std::string directory) {
    directories().writable = withSeparator(std::move(directory));
}

std::optional<std::string> assetPath(std::string_view name) {
    if (!staysInside(name)) return std::nullopt;
    std::string path = assetDirectory() + std::string{name};
    std::error_code ignored;
    // An empty name leads to the directory itself, which is not a regular file, so it counts as
    // missing.
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    return path;
}

bool assetExists(std::string_view name) {
    return assetPath(name).has_value();
}

std::optional<std::string> readAsset(std::string_view name) {
    const auto path = assetPath(name);
    return path ? read(*path) : std::nullopt;
}

std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const File file{std::fopen(path.c_str(), "rb")};
    // `size` means nothing after an error, so this check must come before `content` is given that
    // length.
    if (error || !file) return std::nullopt;

    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

bool write(const std::string& path, std::string_view content) {
    // Lies in the same directory, since `rename` cannot move a file across file systems.
    const std::string temporary = path + ".new";
    if (writeToDisk(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

std::string userDefault(const std::string& key, const std::string& fallback) {
    const Json::Value value = readUserDefaults()[key];
    return value.isString() ? value.asString() : fallback;
}

bool setUserDefault(const std::string& key, const std::string& value) {
    Json::Value values = readUserDefaults();
    values[key] = value;
    return write(userDefaultsPath(), values.toStyledString());
}

}  // namespace engine::files
