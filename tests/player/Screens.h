#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

class Player;

using Way = std::function<void(Player&)>;

Way byTapping(std::vector<std::string> buttons);

/// A screen, and the taps that take the demo role there from the hub.
struct ScreenRoute {
    std::string name;
    std::string layout;
    Way follow;
};

/// Every screen behind the hub, and the hub itself.
std::span<const ScreenRoute> allScreens();

inline void PrintTo(const ScreenRoute& route, std::ostream* out) {
    *out << route.name;
}
