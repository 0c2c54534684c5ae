#include "hosts/desktop/Options.h"

#include <cstdio>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "server/LocalServer.h"

using namespace engine;

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError{format("--size takes WxH, each from %d to %d", kSmallestSide, kLargestSide)};
    }
    return {width, height};
}

std::string parseServerUrl(const std::string& text) {
    if (!text.starts_with("http://") && !text.starts_with("https://")) {
        throw CLI::ValidationError{"--server takes a URL that starts with http:// or https://"};
    }
    return text.ends_with('/') ? text : text + '/';
}

}  // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    Options options{.dataDirectory = server::LocalServer::defaultDataDir()};
    const auto setSize = [&](const std::string& text) { options.frameSize = parseSize(text); };
    const auto setServer = [&](const std::string& text) { options.serverUrl = parseServerUrl(text); };

    CLI::App app{"Tarvolin, a wuxia role-playing game.", "tarvolin"};
    app.footer("The mouse is the finger, Esc is the back key, and F11 switches to full screen.");
    app.add_option_function<std::string>("--size", setSize, "The size of the game's picture (default: 1280x720)")
        ->type_name("WxH");
    app.add_option("--data-dir", options.dataDirectory,
                   "Where settings and saved games are kept (default: " + options.dataDirectory.string() + ")")
        ->type_name("DIR");
    app.add_option_function<std::string>("--server", setServer, "The login server (default: a local one)")
        ->type_name("URL");
    app.add_option("--account", options.account, "Sign in as this account; \"demo\" has a hero of level 60")
        ->type_name("NAME");
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only errors");
    app.set_version_flag("--version", "tarvolin " TARVOLIN_VERSION);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error{std::string{error.what()} + " (see --help)."};
    }
    return options;
}
