/*
 * Runs a small HTTP server on loopback that records each GET request and either plays a prepared
 * mishap or forwards the request to the real server. The public methods queue mishaps or read the
 * record from the scenario's thread, while requests are handled on the listener's workers, so the
 * shared state is guarded by one mutex. A mishap is used up by the first request of its method; a
 * request without one gets the server's reply, altered by the `changeAll` function if one is set.
 */
#include "tests/player/Wire.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <list>
#include <mutex>
#include <ranges>
#include <thread>

#include <httplib.h>

namespace {

constexpr char kJson[] = "application/json";
constexpr std::chrono::minutes kServerPatience{2};

/// The client escapes bytes as %XX and nothing else.
std::string percentDecoded(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        const char* hex = text.data() + i + 1;
        // Decodes only a % followed by two hex digits: "%41b" gives "Ab", while "a%4" and "%4g"
        // stay as they are. The end pointer shows whether both digits were read.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(hex, hex + 2, byte, 16).ptr == hex + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::vector<std::pair<std::string, std::string>> paramsOf(std::string_view target) {
    std::vector<std::pair<std::string, std::string>> params;
    const auto query = target.find('?');
    if (query == std::string_view::npos) return params;
    // Empty pieces are skipped and a name without "=" gets an empty value, so "?a=1&&b" gives a=1
    // and b="". Splitting comes before decoding, so an escaped & or = stays part of its value.
    for (const auto field : std::views::split(target.substr(query + 1), '&')) {
        const std::string_view pair{field.begin(), field.end()};
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        params.emplace_back(percentDecoded(pair.substr(0, equals)),
                            equals == std::string_view::npos ? "" : percentDecoded(pair.substr(equals + 1)));
    }
    return params;
}

}  // namespace

struct Wire::Relay {
    struct Mishap {
        CgiRequestMothed method;
        httplib::Server::Handler handler;
    };

    explicit Relay(const std::string& serverUrl) : origin{serverUrl.substr(0, serverUrl.rfind('/'))} {
        // Several workers let other requests through while one is stalled or waits for the server.
        listener.new_task_queue = [] { return new httplib::ThreadPool{4}; };
        listener.set_keep_alive_max_count(1);
        listener.set_tcp_nodelay(true);
        listener.Get(".*", [this](const auto& request, auto& response) { handle(request, response); });
        // Binding to a free port comes before the thread starts, so the URL is known by then. The
        // constructor returns only once the listener runs.
        url = "http://127.0.0.1:" + std::to_string(listener.bind_to_any_port("127.0.0.1")) + "/";
        thread = std::jthread{[this] { listener.listen_after_bind(); }};
        while (!listener.is_running()) std::this_thread::yield();
    }
    // Stopping ends the listening loop; without it, the join in the thread's destructor would wait
    // forever.
    ~Relay() { listener.stop(); }

    void handle(const httplib::Request& request, httplib::Response& response) {
        const auto method = CgiRequestMothed(MapMethods::instance().GetMapMethod(request.get_param_value("method")));

        // Recording the request and claiming its mishap happen under one lock, so two requests at
        // once cannot take the same mishap.
        std::unique_lock lock{mutex};
        seen.push_back({method, request.target, paramsOf(request.target), request.get_header_value("Auth-Token")});
        const auto mishap = std::ranges::find(mishaps, method, &Mishap::method);
        // Copied before the erase below, which destroys the stored handler. The search runs from
        // the front, so mishaps of one method are used in the order they were added.
        const httplib::Server::Handler handler = mishap == mishaps.end() ? nullptr : mishap->handler;
        if (handler) mishaps.erase(mishap);
        // Released before the slow part: a handler may sleep and the server may take minutes, and
        // meanwhile other requests and `sent` need the lock.
        lock.unlock();

        if (handler) return handler(request, response);
        const std::string reply = askServer(request);
        // Taken again because `changeAll` may replace `change` at any time. The function runs
        // under this lock, so it must not call back into methods such as `sent`, which would
        // deadlock.
        lock.lock();
        response.set_content(change ? change(method, reply) : reply, kJson);
    }

    std::string askServer(const httplib::Request& request) const {
        httplib::Client client{origin};
        // The target is already escaped by the client, and encoding it again could alter what the
        // server sees.
        client.set_url_encode(false);
        client.set_read_timeout(kServerPatience);
        const auto reply = client.Get(request.target, {{"Auth-Token", request.get_header_value("Auth-Token")}});
        // With no reply at all the body is empty, and the client gets that instead of an error
        // from the relay.
        return reply ? reply->body : "";
    }

    void add(CgiRequestMothed method, httplib::Server::Handler handler) {
        const std::scoped_lock lock{mutex};
        mishaps.push_back({method, std::move(handler)});
    }

    std::string origin;
    std::string url;
    std::mutex mutex;
    std::list<Mishap> mishaps;
    std::function<std::string(CgiRequestMothed, const std::string&)> change;
    std::vector<Request> seen;
    httplib::Server listener;
    // Declared last so that it is destroyed, and thereby joined, before the listener and the state
    // that its handlers use.
    std::jthread thread;
};

Wire::Wire(const std::string& serverUrl) : m_relay{std::make_unique<Relay>(serverUrl)} {}

Wire::~Wire() = default;

const std::string& Wire::url() const {
    return m_relay->url;
}

void Wire::answerNext(CgiRequestMothed method, std::string body, int httpStatus) {
    m_relay->add(method, [=](const httplib::Request&, httplib::Response& response) {
        response.status = httpStatus;
        response.set_content(body, kJson);
    });
}

void Wire::refuseNext(CgiRequestMothed method, int code) {
    // Both numbers are written as texts: method 12 with code 5 gives {"method":"12","result":"5"}.
    answerNext(method, R"({"method":")" + std::to_string(method) + R"(","result":")" + std::to_string(code) + R"("})");
}

void Wire::changeNext(CgiRequestMothed method, std::function<std::string(std::string)> change) {
    m_relay->add(method, [=, this](const httplib::Request& request, httplib::Response& response) {
        // Runs without the relay's lock, unlike the function given to `changeAll`.
        response.set_content(change(m_relay->askServer(request)), kJson);
    });
}

void Wire::stallNext(CgiRequestMothed method, std::chrono::milliseconds time) {
    // Holds one worker for that time and then returns without setting a body.
    m_relay->add(method, [=](const httplib::Request&, httplib::Response&) { std::this_thread::sleep_for(time); });
}

void Wire::dropNext(CgiRequestMothed method) {
    m_relay->add(method, [](const httplib::Request&, httplib::Response& response) {
        // Promises 100 bytes and then gives up before writing any, so the client sees a body that
        // breaks off.
        response.set_content_provider(100, kJson, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    });
}

void Wire::changeAll(std::function<std::string(CgiRequestMothed, const std::string&)> change) {
    const std::scoped_lock lock{m_relay->mutex};
    m_relay->change = std::move(change);
}

std::string Wire::Request::param(std::string_view name) const {
    const auto found = std::ranges::find(params, name, &decltype(params)::value_type::first);
    return found == params.end() ? "" : found->second;
}

bool Wire::Request::has(std::string_view name) const {
    return std::ranges::find(params, name, &decltype(params)::value_type::first) != params.end();
}

std::vector<Wire::Request> Wire::sent() const {
    const std::scoped_lock lock{m_relay->mutex};
    // Returns a copy made under the lock, so callers can go through it while more requests arrive.
    return m_relay->seen;
}

std::vector<Wire::Request> Wire::sent(CgiRequestMothed method) const {
    std::vector<Request> ofMethod;
    std::ranges::copy_if(sent(), std::back_inserter(ofMethod), [=](const Request& r) { return r.method == method; });
    return ofMethod;
}

std::vector<CgiRequestMothed> Wire::requests() const {
    std::vector<CgiRequestMothed> methods;
    std::ranges::transform(sent(), std::back_inserter(methods), &Request::method);
    return methods;
}

int Wire::count(CgiRequestMothed method) const {
    return static_cast<int>(std::ranges::count(requests(), method));
}
