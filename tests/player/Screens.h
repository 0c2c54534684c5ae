#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>

class Player;

/// A screen, and the taps that take the demo role there from the hub.
struct ScreenRoute {
    std::string name;
    std::string layout;
    std::function<void(Player&)> follow;
};

/// Every screen behind the hub, and the hub itself.
std::span<const ScreenRoute> allScreens();

inline void PrintTo(const ScreenRoute& route, std::ostream* out) {
    *out << route.name;
}
