#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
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

    /// The methods of all requests so far, in order.
    std::vector<CgiRequestMothed> requests() const;
    int count(CgiRequestMothed method) const;

private:
    struct Relay;
    std::unique_ptr<Relay> m_relay;
};
