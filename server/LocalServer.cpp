/*
 * Answers game requests from a database, whether they come over HTTP or by a direct call. The
 * listener passes each request to `answer`, which finds the method and runs its handler inside
 * `State::transact`; code given to `withRole` or `withWorld` gets there through `arrange`. One
 * mutex lets a single transaction run at a time, each with a `World` of its own. An action that
 * throws skips the commit.
 */
#include "server/LocalServer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <stdexcept>

#include "server/core/Text.h"
#include "server/features/Lifecycle.h"
#include "server/features/Methods.h"
#include "server/http/HttpListener.h"

namespace server {
namespace {

Int systemTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void printFault(const std::string& fault) {
    std::fprintf(stderr, "server: %s\n", fault.c_str());
}

// The history alternates server and time, latest first, so its front is a server: {2, 900, 1, 500}
// leads to the role on server 2. An account without logins falls back to `kNewestServer`.
Role* lastPlayedRole(World& world, const std::string& account) {
    const auto history = loginHistory({world, account});
    return world.findRole(account, history.empty() ? kNewestServer : history.front());
}

}  // namespace

// `options` is declared first because the members after it are initialised from it. The
// constructor fills in the clock and the fault handler, so later code calls them without testing
// for empty.
struct LocalServer::State {
    explicit State(Options given)
        : options{std::move(given)},
          data{options.gameData},
          database{World::openState(options.dataDir, options.syncToDisk)},
          random{options.seed ? *options.seed : std::random_device{}()} {
        if (!options.clock) options.clock = systemTime;
        if (!options.onFault) options.onFault = printFault;
    }

    // The mutex is not recursive, so an action must not start another transaction, for instance
    // through `withWorld` or `hasRole`.
    void transact(const std::function<void(World&)>& action) {
        const std::lock_guard lock{mutex};
        World world{{database, data, random, options.clock(), url}};
        action(world);
        world.commit();
    }

    Options options;
    GameData data;
    Database database;
    Random random;
    std::string url;
    std::mutex mutex;
    // Last, so that its threads end before anything that they use.
    std::optional<HttpListener> listener;
};

std::filesystem::path LocalServer::defaultDataDir() {
    // A relative XDG path is ignored, as the XDG specification demands. Without `HOME` too, the
    // folder is relative to the working directory.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path{data} / "tarvolin";
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share/tarvolin";
}

LocalServer::LocalServer(Options options) : m_state{std::make_unique<State>(std::move(options))} {
    start();
}

LocalServer::~LocalServer() {
    stop();
}

const std::string& LocalServer::url() const {
    return m_state->url;
}

// Takes no lock: ending the listener waits for the requests under way, and these need the mutex to
// finish.
void LocalServer::stop() {
    m_state->listener.reset();
}

void LocalServer::start() {
    // Held until the URL is set, so that a request arriving at once on the new port waits in
    // `transact` and its `World` gets the right URL.
    const std::lock_guard lock{m_state->mutex};
    if (m_state->listener) return;
    m_state->listener.emplace(m_state->options.port, [this](const Request& request) { return answer(request); });
    // Port 0 is replaced by the one really bound, so a start after a stop asks for the same port
    // again.
    m_state->options.port = m_state->listener->port();
    m_state->url = m_state->listener->url();
}

std::string LocalServer::answer(const Request& request) {
    const Method* method = findMethod(request.method());
    if (!method) return Reply{}.envelope(0, static_cast<Int>(Error::UnknownMethod));

    // Stays as it is for all failures but a `Refusal`, which brings its own error and is not
    // reported as a fault. Either way the reply is a fresh one, so nothing that the handler had
    // filled in is sent.
    Error error = Error::BadData;
    try {
        Reply reply;
        m_state->transact([&](World& world) { reply = method->handler(world, request); });
        return reply.envelope(method->code, 0);
    } catch (const Refusal& refusal) {
        error = refusal.error;
    } catch (const std::exception& fault) {
        m_state->options.onFault(request.method() + ": " + fault.what());
    }
    return Reply{}.envelope(method->code, static_cast<Int>(error));
}

Int LocalServer::createRole(const std::string& account, Int job, const std::string& name) {
    return withWorld([&](World& world) { return server::createRole({world, account}, job, name).id(); });
}

bool LocalServer::hasRole(const std::string& account) {
    return withWorld([&](World& world) { return lastPlayedRole(world, account) != nullptr; });
}

Role& LocalServer::roleOf(World& world, const std::string& account) {
    Role* role = lastPlayedRole(world, account);
    if (!role) throw std::runtime_error{"the account " + account + " has no role"};
    return *role;
}

// `Refusal` is not a `std::exception`, so it is translated here for callers that catch only those;
// `LackGold` hands over 33.
void LocalServer::arrange(const std::function<void(World&)>& action) {
    try {
        m_state->transact(action);
    } catch (const Refusal& refusal) {
        throw std::runtime_error{numbered("refused with error ", static_cast<Int>(refusal.error))};
    }
}

}  // namespace server
