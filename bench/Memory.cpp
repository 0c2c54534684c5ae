// The resident memory of a process that holds the game, its local server and the software renderer.

#include <fstream>

#include <unistd.h>

#include "bench/Probes.h"
#include "bench/Stopwatch.h"
#include "engine/core/Log.h"
#include "tests/player/Hub.h"
#include "tests/player/Player.h"
#include "tests/player/Screens.h"

namespace {

constexpr int kRounds = 100;
constexpr char kCloseButton[] = "gb";

// The second figure of `statm` counts resident pages. With pages of 4096 bytes, 25000 of them give
// 102.4, since a megabyte here is a million bytes.
double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

// Both draws matter: pictures are decoded when first drawn, so a screen that was opened but not
// drawn would hold too little.
void openAndClose(Player& player, const ScreenRoute& route) {
    const std::string home = player.screen();
    route.follow(player);
    player.stage().draw();
    // A route may pass several screens, so they are closed one by one until the starting one is
    // back. A screen without the close button is closed through its scene.
    while (player.screen() != home) {
        if (player.canTap(kCloseButton)) {
            player.tap(kCloseButton);
        } else {
            BaseScene::running()->closeThisScene();
            player.settle();
        }
    }
    hub::dismissDialog(player);
    player.stage().draw();
}

probes::Reading playRounds() {
    const Stopwatch stopwatch;
    Player player{Player::Demo{}};
    // The stage would keep every line.
    engine::log::setSink({});
    player.stage().draw();
    const double onArrival = residentMegabytes();

    const auto screens = allScreens();
    for (const ScreenRoute& route : screens) openAndClose(player, route);
    const double afterEveryScreen = residentMegabytes();

    // By now each screen has been opened once, so what is added from here on is growth by
    // repetition. With 30 screens, round 31 would open the one at index 1.
    for (int round = 0; round < kRounds; ++round) openAndClose(player, screens[round % screens.size()]);
    return {stopwatch.seconds(),
            {{"hub_MB", onArrival}, {"toured_MB", afterEveryScreen}, {"rounds_MB", residentMegabytes()}}};
}

}  // namespace

void probes::addMemory() {
    add("memory", playRounds);
}
