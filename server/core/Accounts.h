#pragma once

#include <string>

#include "server/core/World.h"

namespace server {

/// The game server that the client offers to an account that has never played: the one with the highest id.
constexpr Int kNewestServer = 2;

/// Who holds a sid or a token, and on which game server.
struct Account {
    World& world;
    std::string name;
    Int server = kNewestServer;
};

/// A sid opens the login service, a token the game.
enum class Secret { Sid, Token };

/// A new random secret, of which only the hash is kept. It replaces the account's oldest once there are several.
std::string issue(Secret kind, const Account& account);
/// Refuses the request when the secret is unknown.
Account holderOf(World& world, Secret kind, const std::string& secret);

/// Notes a login on the account's server, and makes it the one that the sid leads to.
void enterServer(const Account& account, const std::string& sid);
/// Server and time of the last login there, in turn; the latest first.
std::vector<Int> loginHistory(const Account& account);

}  // namespace server
