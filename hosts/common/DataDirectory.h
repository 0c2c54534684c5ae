#pragma once

#include <filesystem>

/// Makes `directory` the game's writable one, and puts into it the packaged files that the client reads from there
/// unless they are up to date. Throws `std::runtime_error` with a line that tells the player what to do.
void prepareDataDirectory(const std::filesystem::path& directory);
