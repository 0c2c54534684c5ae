#pragma once

#include <set>
#include <string>

#include "tests/player/Player.h"

/// A newcomer's way through the newbie guide and the main tasks.
namespace guide {

/// From the login screen of a new account to the guide's first step. `job` is "lq", "yd", "lj" or "ys".
void createRole(Player& player, const std::string& job);

bool isOn();
int step();
/// Whether a step's mask is on screen.
bool isPointing();
/// What the current step leaves open to touches, in design units.
engine::Rect opening();

/// Does the one thing that the game asks for next: the guide's step, or else whatever leads on to the main task.
void playOn(Player& player);
/// Plays on until the guide shows that step, or to its end, and gives the steps that it pointed at. Ends the test when
/// the player is trapped.
std::set<int> followTo(Player& player, int goal = GuideStep::Finished);

}  // namespace guide
