#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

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

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (const auto options = Options::parse(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvolin: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
