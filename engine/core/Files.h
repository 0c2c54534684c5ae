#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The packaged assets, which are known by their bare names, and the writable directory.
namespace engine::files {

/// Ends in a separator. At first it is `assets` beside the executable's folder.
const std::string& assetDirectory();
void setAssetDirectory(std::string directory);
/// Ends in a separator. The host sets it before the game starts.
const std::string& writableDirectory();
void setWritableDirectory(std::string directory);

/// The full path of an asset. Some names come from the server, so one that is absolute or has a ".." step is missing.
std::optional<std::string> assetPath(std::string_view name);
bool assetExists(std::string_view name);
std::optional<std::string> readAsset(std::string_view name);

/// Reads the file at a full path.
std::optional<std::string> read(const std::string& path);
/// Replaces the file at a full path in one step: after a failure or a crash its old content is still whole.
[[nodiscard]] bool write(const std::string& path, std::string_view content);

/// Small texts that last from one run to the next, kept in the writable directory.
std::string userDefault(const std::string& key, const std::string& fallback = {});
bool setUserDefault(const std::string& key, const std::string& value);

}  // namespace engine::files
