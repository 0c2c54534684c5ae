#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/core/Int.h"

namespace server {

class Request;
class Role;
class World;

/// The game server and the login service, on a loopback port and on threads of their own, for as long as this object
/// lives. Any thread may call it. What cannot be opened or bound throws `std::runtime_error`.
class LocalServer {
public:
    struct Options {
        /// Where the state is kept; made if need be. Several servers may share one.
        std::filesystem::path dataDir;
        /// kel.db
        std::filesystem::path gameData;
        /// 0 for any free one.
        int port = 0;
        /// Seconds since the epoch, asked on the server's threads; the system's clock when empty.
        std::function<Int()> clock;
        /// Of all rolls of the game; random when empty.
        std::optional<std::uint64_t> seed;
        /// Off, the state still survives the end of the process, but may not survive a power cut.
        bool syncToDisk = true;
        /// Told, on the server's threads, of faults of the server or its data; the standard error stream when empty.
        std::function<void(const std::string&)> onFault;
    };

    /// The XDG data directory's folder for the game, so that the game and the server alone see the same roles.
    static std::filesystem::path defaultDataDir();

    explicit LocalServer(Options options);
    ~LocalServer();

    /// "http://127.0.0.1:<port>/"; every path below it is answered alike.
    const std::string& url() const;
    /// Closes the port, once the requests under way are answered.
    void stop();
    /// Listens on the same port again.
    void start();

    /// The body of the reply, without HTTP.
    std::string answer(const Request& request);

    /// Makes the account's role, as `CreateRole` does, on the game server that the client offers first. Gives its id.
    Int createRole(const std::string& account, Int job, const std::string& name);

    /// Runs code on the account's role between two requests, as one transaction, and gives what it gives:
    /// `withRole("tester", [](Role& role) { return money(role, Money::Gold); })`. The role is the one on the game
    /// server of the account's last login. No role, or a refusal, throws `std::runtime_error`.
    template <class Action>
    auto withRole(const std::string& account, Action action) {
        return withWorld([&](World& world) { return action(roleOf(world, account)); });
    }

    /// The same for code that needs no role, or several.
    template <class Action>
    auto withWorld(Action action) {
        using Result = std::decay_t<std::invoke_result_t<Action&, World&>>;
        if constexpr (std::is_void_v<Result>) {
            arrange(action);
        } else {
            std::optional<Result> result;
            arrange([&](World& world) { result.emplace(action(world)); });
            return *std::move(result);
        }
    }

    bool hasRole(const std::string& account);

private:
    static Role& roleOf(World& world, const std::string& account);
    void arrange(const std::function<void(World&)>& action);

    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace server
