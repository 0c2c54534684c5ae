#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// One GET over http or https.
struct HttpRequest {
    std::string url;
    /// Whole header lines. A request with a line break in one of them fails without being sent.
    std::vector<std::string> headers;
    std::string tag;
    /// The longest wait for the connection, and then for each further byte.
    std::chrono::seconds timeout{3};
};

struct HttpResponse {
    static constexpr int kNoStatus = -1;

    HttpRequest request;
    int status = kNoStatus;
    /// The whole body arrived, with a status of 2xx.
    bool succeeded = false;
    std::string body;
};

/// Transfers requests side by side on a thread of its own and reports them on the main thread, in a later frame.
class HttpClient : public Object {
public:
    using Completion = Callback<const HttpResponse&>;

    static HttpClient& shared();

    HttpClient();
    /// Abandons the transfers under way at once.
    ~HttpClient() override;

    void send(HttpRequest request, Completion completion);

    /// Blocks until every transfer has ended, for callers that step the clock by hand.
    void waitForTransfers();
    /// Takes the place of every request's own time-out, for callers that step the clock by hand.
    void overrideTimeout(std::chrono::seconds timeout) { m_timeoutOverride = timeout; }

private:
    class Worker;

    void reportCompletions();

    std::unique_ptr<Worker> m_worker;
    std::optional<std::chrono::seconds> m_timeoutOverride;
    /// Kept apart from the transfers, since callbacks belong to the main thread.
    std::vector<std::pair<unsigned, Completion>> m_completions;
    unsigned m_lastId = 0;
};

}  // namespace engine
