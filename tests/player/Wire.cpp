#include "tests/player/Wire.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace {

constexpr char kJson[] = "application/json";
constexpr std::chrono::minutes kServerPatience{2};

}  // namespace

struct Wire::Relay {
    struct Mishap {
        CgiRequestMothed method;
        httplib::Server::Handler handler;
    };

    explicit Relay(const std::string& serverUrl) : origin{serverUrl.substr(0, serverUrl.rfind('/'))} {
        listener.new_task_queue = [] { return new httplib::ThreadPool{4}; };
        listener.set_keep_alive_max_count(1);
        listener.set_tcp_nodelay(true);
        listener.Get(".*", [this](const auto& request, auto& response) { handle(request, response); });
        url = "http://127.0.0.1:" + std::to_string(listener.bind_to_any_port("127.0.0.1")) + "/";
        thread = std::jthread{[this] { listener.listen_after_bind(); }};
        while (!listener.is_running()) std::this_thread::yield();
    }
    ~Relay() { listener.stop(); }

    void handle(const httplib::Request& request, httplib::Response& response) {
        const auto method = CgiRequestMothed(MapMethods::instance().GetMapMethod(request.get_param_value("method")));

        std::unique_lock lock{mutex};
        seen.push_back(method);
        const auto mishap = std::ranges::find(mishaps, method, &Mishap::method);
        const httplib::Server::Handler handler = mishap == mishaps.end() ? nullptr : mishap->handler;
        if (handler) mishaps.erase(mishap);
        lock.unlock();

        if (handler) return handler(request, response);
        const std::string reply = askServer(request);
        lock.lock();
        response.set_content(change ? change(method, reply) : reply, kJson);
    }

    std::string askServer(const httplib::Request& request) const {
        httplib::Client client{origin};
        client.set_url_encode(false);
        client.set_read_timeout(kServerPatience);
        const auto reply = client.Get(request.target, {{"Auth-Token", request.get_header_value("Auth-Token")}});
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
    std::vector<CgiRequestMothed> seen;
    httplib::Server listener;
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
    answerNext(method, R"({"method":")" + std::to_string(method) + R"(","result":")" + std::to_string(code) + R"("})");
}

void Wire::changeNext(CgiRequestMothed method, std::function<std::string(std::string)> change) {
    m_relay->add(method, [=, this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(change(m_relay->askServer(request)), kJson);
    });
}

void Wire::stallNext(CgiRequestMothed method, std::chrono::milliseconds time) {
    m_relay->add(method, [=](const httplib::Request&, httplib::Response&) { std::this_thread::sleep_for(time); });
}

void Wire::dropNext(CgiRequestMothed method) {
    m_relay->add(method, [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(100, kJson, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    });
}

void Wire::changeAll(std::function<std::string(CgiRequestMothed, const std::string&)> change) {
    const std::scoped_lock lock{m_relay->mutex};
    m_relay->change = std::move(change);
}

std::vector<CgiRequestMothed> Wire::requests() const {
    const std::scoped_lock lock{m_relay->mutex};
    return m_relay->seen;
}

int Wire::count(CgiRequestMothed method) const {
    return static_cast<int>(std::ranges::count(requests(), method));
}
