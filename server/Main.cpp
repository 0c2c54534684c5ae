/*
 * Runs the game server as a process of its own until a signal ends it. `main` takes the port and
 * the data directory from the command line and finds the game data beside the executable's folder;
 * `serveUntilSignalled` then starts the server, prints its URL and waits.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "server/LocalServer.h"

namespace {

namespace fs = std::filesystem;

void serveUntilSignalled(server::LocalServer::Options options) {
    // Blocked before any thread starts, so that every thread leaves these signals to `sigwait`.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::LocalServer localServer{std::move(options)};
    // `std::endl` flushes, so that a program reading the URL through a pipe has it before the wait
    // begins.
    std::cout << localServer.url() << std::endl;
    int received = 0;
    // Returning from here destroys `localServer`, which stops the listener before the process
    // ends.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    server::LocalServer::Options options{.dataDir = server::LocalServer::defaultDataDir()};
    CLI::App app{"Tarvolin's local game server. It listens on loopback only, and prints its URL."};
    app.add_option("--port", options.port, "0 for any free port")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "Where accounts and roles are kept")->capture_default_str();
    app.set_version_flag("--version", "tarvolin-server " TARVOLIN_VERSION);
    CLI11_PARSE(app, argc, argv);

    // Independent of the working directory: /opt/game/bin/tarvolin-server leads to
    // /opt/game/assets/kel.db.
    options.gameData = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets/kel.db";
    serveUntilSignalled(std::move(options));
} catch (const std::exception& failure) {
    std::cerr << "tarvolin-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
