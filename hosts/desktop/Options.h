#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

/// What the command line asks for.
struct Options {
    engine::Size frameSize{1280, 720};
    std::filesystem::path dataDirectory;
    /// Empty for the local server.
    std::string serverUrl;
    std::string account;
    bool verbose = false;

    /// Nothing when the help or the version was asked for and has been printed. Throws `std::runtime_error` with one
    /// line for a bad flag.
    static std::optional<Options> parse(int argc, const char* const* argv);
};
