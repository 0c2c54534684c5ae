// Opening each screen for the first time in a game.
//
// The time is what the game's thread works from the touch until the screen is at rest: reading its layouts, tables,
// figures and picture files, building its widgets and filling them with the server's replies. Pictures and glyphs are
// decoded when they are first drawn, so `shown_ms` gives the whole wait as well: the real time from the touch to the
// end of the first frame, with the server and the renderer.

#include <ctime>

#include "bench/Probes.h"
#include "bench/Stopwatch.h"
#include "tests/player/Player.h"
#include "tests/player/Screens.h"

namespace {

double secondsWorked() {
    timespec worked{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &worked);
    return static_cast<double>(worked.tv_sec) + static_cast<double>(worked.tv_nsec) / 1e9;
}

probes::Reading openForTheFirstTime(const ScreenRoute& route) {
    Player player{Player::AtLogin{"demo"}};
    Stopwatch sinceTouch;
    double workedBefore = 0;
    // Only a route's last touch counts. What it passes on the way is drawn, as it would be for a player.
    const auto startOver = [&] {
        player.stage().draw();
        sinceTouch = {};
        workedBefore = secondsWorked();
    };
    player.stage().beforeEachTouch(startOver);

    player.enterGame();
    if (player.screen() != route.layout) startOver();
    route.follow(player);
    const double building = secondsWorked() - workedBefore;

    player.stage().draw();
    player.stage().beforeEachTouch({});
    return {building, {{"shown_ms", 1000 * sinceTouch.seconds()}}};
}

}  // namespace

void probes::addOpenings() {
    for (const ScreenRoute& route : allScreens()) {
        add("open/" + route.name, [&route] { return openForTheFirstTime(route); });
    }
}
