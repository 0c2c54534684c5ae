/*
 * Carries a new account through the newbie guide, one action at a time. playOn chooses a single
 * action from what is on screen, and followTo repeats it until the wanted step is pointed at or
 * the guide is off. Step and open areas are read from the client's global configuration on each
 * call, so nothing is kept here in between.
 */
#include "tests/player/Guide.h"

#include <algorithm>

#include "client/Classes/Widgets/NewbieGuideWidget.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Log.h"
#include "tests/player/Battle.h"
#include "tests/player/Hub.h"
#include "tests/player/Sight.h"

using namespace engine;

namespace {

/// A gain box, or what is left of an NPC's dialog, takes a tap of its own.
constexpr int kMostTapsForAStep = 3;
constexpr int kMostMovesBetweenSteps = 20;
/// Long enough for a walk or an effect to end.
constexpr double kPauseSeconds = 2;

}  // namespace

void guide::createRole(Player& player, const std::string& job) {
    player.enterGame();
    player.tap(job + "_txk");
    player.type("RoleNameTextField", "燕归人");
    player.tap("rwxz_jryx");
}

bool guide::isOn() {
    return g_pConfigData->guide.newbie != 0;
}

int guide::step() {
    return g_pConfigData->guide.guideStep;
}

bool guide::isPointing() {
    return std::ranges::any_of(sight::allNodes(), [](Node* node) { return dynamic_cast<NewbieGuideWidget*>(node); });
}

Rect guide::opening() {
    // The table starts with GuideStep::First, so the step becomes an index by subtraction; at()
    // throws for a step outside it.
    const settings::Area& area = g_pConfigData->guide.areas.at(step() - GuideStep::First);
    return {{area.areaPosX, area.areaPosY}, {area.areaWidth, area.areaHeight}};
}

void guide::playOn(Player& player) {
    if (isPointing()) {
        player.tapAt(opening().centre());
    } else if (player.screen() == "BattleScene.json") {
        battle::watch(player);
        // A step may have begun to point during the watching; the next call then taps its opening
        // instead.
        if (!isPointing()) player.tap("onClose");
    } else if (hub::isInView(player)) {
        hub::advanceTask(player);
    } else {
        hub::stepBack(player);
    }
    if (isOn()) player.wait(kPauseSeconds);
}

std::set<int> guide::followTo(Player& player, int goal) {
    std::set<int> shown;
    for (int taps = 0, moves = 0; isOn() && !(step() >= goal && isPointing());) {
        const int before = step();
        // The goal itself never gets into the result, as the loop ends before it would be noted.
        if (isPointing()) shown.insert(before);
        // There are two budgets at one step: the fourth tap on a mask throws, and so does the 21st
        // move without one.
        if (isPointing() ? ++taps > kMostTapsForAStep : ++moves > kMostMovesBetweenSteps) {
            throw std::runtime_error{format("Trapped at step %d on %s", before, player.screen().c_str())};
        }
        playOn(player);
        if (step() > before) taps = moves = 0;
    }
    return shown;
}
