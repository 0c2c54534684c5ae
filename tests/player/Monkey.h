#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/player/Player.h"

/// 1, or what the environment gives as TARVOLIN_SEED.
unsigned chosenSeed();

/// Plays without a plan: taps, drags, types and presses the back key, often without waiting for the game. It is
/// curious, and prefers what it has touched least. The same seed gives the same play.
class Monkey {
public:
    Monkey(Player& player, unsigned seed) : m_player{player}, m_random{seed} {}

    /// One gesture, and a moment of game time.
    void act();
    /// Looks for the way back to the hub by touches alone. False when it finds none.
    [[nodiscard]] bool goHome();

    /// The last things that it touched, for the message of a failure.
    std::string trail() const;

private:
    struct Target {
        /// Shared by namesakes on one screen, such as the cells of a list.
        std::string key;
        engine::Vec2 point;
    };

    std::vector<Target> targets();
    engine::Vec2 pickTarget();
    engine::Vec2 pointIn(const engine::Rect& area);
    engine::Vec2 anywhere();
    int below(int limit);

    void gesture();
    void hold(engine::Vec2 from, engine::Vec2 to);
    void typeSomething();
    bool isHome() const;

    Player& m_player;
    std::mt19937 m_random;
    std::map<std::string, int> m_touches;
    std::vector<std::string> m_trail;
};
