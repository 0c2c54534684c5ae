#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <SDL.h>

#include "client/KelData/Settings/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "hosts/channel/LocalChannel.h"
#include "hosts/common/DataDirectory.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/MutedErrors.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/Window.h"
#include "server/LocalServer.h"

using namespace engine;

namespace {

constexpr const char* kMessageTitle = "Tarvolin";

Window openWindowAndSound(const Options& options) {
    const MutedErrors muted{!options.verbose};
    Audio::shared().openDevice();
    return Window{options.frameSize};
}

void play(const Options& options) {
    if (options.verbose)
        log::setSink([](log::Level, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    prepareDataDirectory(options.dataDirectory);

    std::optional<server::LocalServer> localServer;
    if (options.serverUrl.empty()) {
        localServer.emplace(server::LocalServer::Options{.dataDir = files::writableDirectory(),
                                                         .gameData = files::writableDirectory() + "kel.db"});
    }
    KelControls::overrideServerUrl(localServer ? localServer->url() : options.serverUrl);

    Window window = openWindowAndSound(options);
    const auto channel = make<LocalChannel>(options.account);
    DesktopHost{window, options.frameSize, *channel}.run();
}

/// A game started from a desktop menu has no terminal, so where there is a display the line is shown in a window
/// too. It stays until the player closes it, and without a display it is only printed.
void sayWhyItStopped(const char* reason) {
    std::fprintf(stderr, "tarvolin: %s\n", reason);
    // The system's complaints about its fonts would add lines to the one.
    const MutedErrors muted{true};
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kMessageTitle, reason, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (const auto options = Options::parse(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        sayWhyItStopped(error.what());
        return EXIT_FAILURE;
    }
}
