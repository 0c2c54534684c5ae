/*
 * Runs a real server inside the test process and speaks to it as a client would, through named
 * methods and numbered arguments. Constructing a game makes a temporary folder, starts the server
 * on it, creates the role and signs it in, in that order. Both kinds of request go through one
 * sender, which adds the token of the last sign-in. The clock, folder and token belong to the game
 * and not to the server, so they outlast a restart.
 */
#include "tests/server/Game.h"

#include <cstdlib>

namespace server {

std::vector<std::string> Answer::record(int n) const {
    const Json::Value holder = data(n);
    std::vector<std::string> columns;
    if (holder.empty()) return columns;
    // The object also holds a count under "n", but its keys are sorted and digits come before
    // letters, so the first entry is the one under the role's id.
    for (const Json::Value& column : *holder.begin()) columns.push_back(column.asString());
    return columns;
}

Game::Game(Int job) {
    std::string folder = std::filesystem::temp_directory_path() / "tarvolin-server-XXXXXX";
    // The name is completed in place, which needs a writable string.
    m_folder = mkdtemp(folder.data());
    restart();
    m_server->createRole(kAccount, job, "试剑人");
    signIn(kAccount);
}

Game::~Game() {
    // The server must be gone before the folder it works in is deleted.
    m_server.reset();
    std::filesystem::remove_all(m_folder);
}

Answer Game::ask(const std::string& method, const Arguments& arguments) {
    const Answer answer = send(method, arguments);
    // A refusal is noted without stopping the test, so the caller still gets the answer.
    EXPECT_EQ(answer.result(), 0) << method << " was refused";
    return answer;
}

Error Game::refusal(const std::string& method, const Arguments& arguments) {
    const std::string before = state();
    const Int result = send(method, arguments).result();
    EXPECT_NE(result, 0) << method << " was not refused";
    // A request that succeeded has already failed above, so its changes are not reported a second
    // time.
    EXPECT_TRUE(result == 0 || state() == before) << method << " was refused, yet changed something";
    return static_cast<Error>(result);
}

void Game::expectRefusals(const std::vector<RefusedRequest>& requests) {
    for (const auto& [method, arguments, error] : requests) {
        EXPECT_EQ(refusal(method, arguments), error) << method << testing::PrintToString(arguments);
    }
}

void Game::signIn(const std::string& account, Int server) {
    // Each step needs the one before: the sid opens the login, and the login gives the token that
    // later requests carry.
    const std::string sid = ask("WZSDKGetSid", {account}).str(1);
    ask("LoginServ", {server, account, sid});
    m_token = ask("LoginGame", {account, "1.0.0", sid, ""}).str(1);
    m_account = account;
}

void Game::restart() {
    // The old server is destroyed before the new one is built, so the two never have the folder
    // open together.
    m_server.emplace(options());
}

LocalServer::Options Game::options() {
    return {.dataDir = m_folder,
            .gameData = buildFolder() / "assets/kel.db",
            .clock = [this] { return m_now.load(); },
            .seed = 1,
            .syncToDisk = false,
            .onFault = [](const std::string& fault) { ADD_FAILURE() << fault; }};
}

Answer Game::send(const std::string& method, const Arguments& arguments) {
    Request::Query query{{"method", method}};
    // Numbers and texts are counted apart: 5, "a", 7 become param1=5, str1=a and param2=7.
    Int numbers = 0;
    Int texts = 0;
    for (const auto& argument : arguments) {
        if (const Int* number = std::get_if<Int>(&argument)) {
            query[numbered("param", ++numbers)] = std::to_string(*number);
        } else {
            query[numbered("str", ++texts)] = std::get<std::string>(argument);
        }
    }
    return {parseJson(m_server->answer(Request{query, m_token}))};
}

std::string Game::state() {
    return m_server->withWorld([](World& world) {
        // Joins all stored records into one text, so that a change to any of them shows in a plain
        // comparison.
        return world.database().run("SELECT group_concat(owner || kind || fields) FROM record").front().texts().front();
    });
}

std::filesystem::path buildFolder() {
    // The running test lies in bin/, so two steps up from the program lead to the folder that also
    // holds assets/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::optional<Error> refusalOf(const std::function<void()>& action) {
    // Only a refusal is turned into a result; other exceptions pass through and fail the test.
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal.error;
    }
    return std::nullopt;
}

}  // namespace server
