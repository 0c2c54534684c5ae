#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/KelData/Network/MapMethods.h"

/// A relay on loopback between the client and its server, through which a scenario watches and spoils the traffic.
/// Each mishap befalls the next request of its method, in the order given.
class Wire {
public:
    /// Stands for any request that is not one of the game's, such as the channel's payment.
    static constexpr CgiRequestMothed kOtherMethod = CgiRequestMothed(-1);

    explicit Wire(const std::string& serverUrl);
    ~Wire();

    const std::string& url() const;

    /// The server never sees the request.
    void answerNext(CgiRequestMothed method, std::string body, int httpStatus = 200);
    /// The same with an envelope that carries an error code.
    void refuseNext(CgiRequestMothed method, int code);
    /// The server answers, and `change` makes something else of its reply.
    void changeNext(CgiRequestMothed method, std::function<std::string(std::string)> change);
    /// The server never sees the request, and the client hears nothing for that long.
    void stallNext(CgiRequestMothed method, std::chrono::milliseconds time);
    /// The server never sees the request, and the connection breaks in the middle of the reply.
    void dropNext(CgiRequestMothed method);

    /// From now on `change` makes something else of every reply that meets no other mishap.
    void changeAll(std::function<std::string(CgiRequestMothed, const std::string&)> change);

    /// One request as it went over the wire.
    struct Request {
        CgiRequestMothed method;
        /// The path and the query, as the client wrote them.
        std::string target;
        /// The query's parameters, decoded, in the order of the target.
        std::vector<std::pair<std::string, std::string>> params;
        std::string authToken;

        /// The first parameter of that name, or "" without one.
        std::string param(std::string_view name) const;
        bool has(std::string_view name) const;
    };

    /// All requests so far, in order.
    std::vector<Request> sent() const;
    /// Those of one method, in order.
    std::vector<Request> sent(CgiRequestMothed method) const;
    /// The methods of all requests so far, in order.
    std::vector<CgiRequestMothed> requests() const;
    int count(CgiRequestMothed method) const;

private:
    struct Relay;
    std::unique_ptr<Relay> m_relay;
};
