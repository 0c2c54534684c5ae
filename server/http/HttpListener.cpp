/*
 * Binds a loopback port in the constructor, answers requests on a small thread pool and stops in
 * the destructor. An accepted socket is wrapped in an `EscapedStream`, which reads and escapes the
 * request line up front and then replays it to httplib ahead of the remaining bytes. The parsed
 * parameters and the token header become a `Request`, and the text of the answer becomes the body
 * of the reply. Several pool threads can call the answer at the same time, so whatever it captures
 * must bear that.
 */
#include "server/http/HttpListener.h"

#include <stdexcept>

#include <httplib.h>

#include "server/core/Request.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentType = "application/json";
constexpr int kStatusOk = 200;
constexpr std::size_t kThreads = 3;
constexpr std::time_t kPatienceSeconds = 2;
constexpr std::size_t kLongestLine = 1 << 16;

/// The client leaves "?" and "=" in its values as they are, where httplib would take them for separators.
std::string escapeValues(std::string_view requestLine) {
    std::string line;
    bool inValue = false;
    // The first "=" opens a value and "&" closes it, so "a=b=c&d=e?" becomes "a=b%3Dc&d=e%3F". The
    // test for a value comes before the flag is updated, which keeps the opening "=" itself
    // unescaped.
    for (const char byte : requestLine) {
        if (inValue && (byte == '?' || byte == '=')) {
            line += byte == '?' ? "%3F" : "%3D";
        } else {
            line += byte;
            inValue = byte == '=' || (inValue && byte != '&');
        }
    }
    return line;
}

/// A connection whose request line has gone through `escapeValues`.
class EscapedStream : public httplib::Stream {
public:
    explicit EscapedStream(httplib::Stream& stream) : m_stream{stream} {
        // Reading byte by byte stops right after the newline, so headers and body are still in the
        // socket for `read` to pass on.
        char byte = 0;
        while (byte != '\n' && m_line.size() < kLongestLine && stream.read(&byte, 1) == 1) m_line += byte;
        m_line = escapeValues(m_line);
    }

    bool isEmpty() const { return m_line.empty(); }

    ssize_t read(char* bytes, size_t size) override {
        // A read may return less than asked at the end of the line; the next one goes on to the
        // socket.
        if (m_position == m_line.size()) return m_stream.read(bytes, size);
        const std::size_t count = m_line.copy(bytes, size, m_position);
        m_position += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override { return m_stream.write(bytes, size); }
    // While part of the line is still held here, waiting on the socket could time out although
    // there are bytes to read.
    bool is_readable() const override { return m_position < m_line.size() || m_stream.is_readable(); }
    bool is_writable() const override { return m_stream.is_writable(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        m_stream.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { m_stream.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return m_stream.socket(); }

private:
    httplib::Stream& m_stream;
    std::string m_line;
    std::size_t m_position = 0;
};

// httplib's default would let a second server share the port, and take every other request.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

/// Answers one request on each connection, so that no idle connection holds up a thread or the shutdown.
class HttpListener::Server : public httplib::Server {
public:
    explicit Server(const Answer& answer) {
        // httplib takes ownership of the raw pointer and deletes the pool itself.
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
        set_tcp_nodelay(true);
        set_socket_options(reuseAddressOnly);

        const auto reply = [answer](const httplib::Request& request, httplib::Response& response) {
            const Request asked{{request.params.begin(), request.params.end()}, request.get_header_value("Auth-Token")};
            response.status = kStatusOk;
            response.set_content(answer(asked), kContentType);
            return HandlerResponse::Handled;
        };
        set_pre_routing_handler(reply);
        // Requests that httplib rejects before routing, such as malformed ones, skip the first
        // handler; this one turns their error status into the usual reply.
        set_error_handler(HandlerWithResponse{reply});
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& connection) {
            EscapedStream stream{connection};
            bool closed = false;
            // A connection that sends nothing within the patience is closed without a reply. The
            // `true` asks httplib to close after this request.
            return !stream.isEmpty() && process_request(stream, true, closed, nullptr);
        };
        const bool served =
            httplib::detail::process_client_socket(socket, kPatienceSeconds, 0, kPatienceSeconds, 0, serve);
        shutdown(socket, SHUT_RDWR);
        httplib::detail::close_socket(socket);
        return served;
    }
};

HttpListener::HttpListener(int port, Answer answer) : m_server{std::make_unique<Server>(answer)}, m_port{port} {
    if (port == 0) m_port = m_server->bind_to_any_port(kLoopback);
    // `bind_to_any_port` reports failure by a negative port, `bind_to_port` by false. Throwing
    // here comes before the thread starts, so there is nothing to join.
    if (port == 0 ? m_port < 0 : !m_server->bind_to_port(kLoopback, port)) {
        throw std::runtime_error{"cannot listen on port " + std::to_string(port)};
    }
    m_thread = std::thread{[this] { m_server->listen_after_bind(); }};
    // A server that is not yet running would miss its `stop`.
    while (!m_server->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    // `stop` makes `listen_after_bind` return; without it the join would wait for ever, and
    // destroying an unjoined thread ends the program.
    m_server->stop();
    m_thread.join();
}

std::string HttpListener::url() const {
    std::string url = "http://";
    url.append(kLoopback).append(":").append(std::to_string(m_port)).append("/");
    return url;
}

}  // namespace server
