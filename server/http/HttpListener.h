#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace server {

class Request;

/// Takes HTTP requests on a loopback port, on threads of its own, for as long as it lives. Every reply has status 200,
/// since the client repeats a request for ever on any other.
class HttpListener {
public:
    /// Gives the body of the reply.
    using Answer = std::function<std::string(const Request&)>;

    /// Port 0 is any free one. Throws `std::runtime_error` when the port is taken.
    HttpListener(int port, Answer answer);
    ~HttpListener();

    int port() const { return m_port; }
    std::string url() const;

private:
    class Server;

    std::unique_ptr<Server> m_server;
    int m_port;
    std::thread m_thread;
};

}  // namespace server
