#pragma once

#include <atomic>
#include <ostream>

#include <gmock/gmock.h>
#include <json/json.h>

#include "server/LocalServer.h"
#include "server/core/Calendar.h"
#include "server/core/Request.h"
#include "server/core/Text.h"
#include "server/rules/Rules.h"

namespace server {

/// A reply as the client reads it.
struct Answer {
    Json::Value body;

    Int result() const { return std::stoll(body["result"].asString()); }
    Int param(int n) const { return std::stoll(body[numbered("param", n)].asString()); }
    std::string str(int n) const { return body[numbered("str", n)].asString(); }
    Json::Value data(int n) const { return parseJson(body[numbered("data", n)].asString()); }
    /// The columns of the record in "data<n>"; none when it is missing.
    std::vector<std::string> record(int n) const;
};

/// In their order, the numbers become "param1", "param2" and so on, and the texts "str1", "str2" and so on.
using Arguments = std::vector<std::variant<Int, std::string>>;

struct RefusedRequest {
    std::string method;
    Arguments arguments;
    Error error;
};

/// A server in a folder of its own, with a clock that stands still and the account "tester" signed in to a new role.
/// A fault of the server fails the test.
///
///     Game game;
///     game.role([](Role& role) { giveItem(role, kHerb, 3); });
///     EXPECT_EQ(game.ask("SellItems", {kHerb, 2}).param(3), 2 * kHerbPrice);
///     EXPECT_EQ(game.refusal("SellItems", {kHerb, 2}), Error::LackItems);
class Game {
public:
    static constexpr const char* kAccount = "tester";
    /// Noon of the game's day.
    static constexpr Int kStart = 1'700'020'800;

    explicit Game(Int job = 1);
    ~Game();

    /// Fails the test when the request is refused.
    Answer ask(const std::string& method, const Arguments& arguments = {});
    /// Fails the test when the request succeeds, or changes anything.
    Error refusal(const std::string& method, const Arguments& arguments = {});
    void expectRefusals(const std::vector<RefusedRequest>& requests);

    /// Runs code on the role that is signed in, and gives what it gives.
    template <class Action>
    auto role(Action action) {
        return m_server->withRole(m_account, action);
    }
    Int roleId() {
        return role([](Role& role) { return role.id(); });
    }
    Int money(Money kind) {
        return role([&](Role& role) { return server::money(role, kind); });
    }
    Int itemCount(Int id) {
        return role([&](Role& role) { return server::itemCount(role, id); });
    }

    void advance(Int seconds) { m_now += seconds; }
    /// Later requests are this account's.
    void signIn(const std::string& account, Int server = 2);
    /// A new server on the same folder.
    void restart();

    LocalServer& server() { return *m_server; }
    LocalServer::Options options();
    std::string& token() { return m_token; }

private:
    Answer send(const std::string& method, const Arguments& arguments);
    std::string state();

    std::filesystem::path m_folder;
    std::atomic<Int> m_now = kStart;
    std::optional<LocalServer> m_server;
    std::string m_account;
    std::string m_token;
};

/// The folder with bin/ and assets/.
std::filesystem::path buildFolder();
/// What a rule refuses with; empty when it does not.
std::optional<Error> refusalOf(const std::function<void()>& action);

inline void PrintTo(Error error, std::ostream* out) {
    *out << "error " << static_cast<int>(error);
}
inline void PrintTo(const Item& item, std::ostream* out) {
    *out << item.count << " of " << item.id;
}

}  // namespace server
