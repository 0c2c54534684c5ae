#pragma once

#include <functional>
#include <vector>

#include "server/core/Role.h"
#include "server/rules/Rules.h"

/// What a scenario's role has on top of a new one's starter kit: `Role{}.level(10).item(kHerb, 3)`.
class Role {
public:
    using Step = std::function<void(server::Role&)>;

    Role& job(int job);
    Role& level(int level);
    /// The main task that is on offer.
    Role& task(int id);
    Role& vip(int level);
    /// Exactly that much.
    Role& money(server::Money kind, int amount);
    Role& silver(int amount) { return money(server::Money::Silver, amount); }
    Role& gold(int amount) { return money(server::Money::Gold, amount); }

    /// Takes the starter kit out of the bag.
    Role& emptyBag();
    /// By its catalogue id; equipment becomes instances.
    Role& item(int id, int count = 1);
    Role& wearing(int itemId);
    Role& partner(int kind);
    Role& beast(int kind);
    /// Anything else, through the server's rules.
    Role& with(Step step);

private:
    friend class Player;

    int m_job = 1;
    std::vector<Step> m_steps;
};
