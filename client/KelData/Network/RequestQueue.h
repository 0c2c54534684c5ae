#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {
struct HttpResponse;
}

/// Gets the object that asked and the reply's text. A reply for an object that is gone is dropped.
using ReplyCallback = engine::Callback<engine::Object*, engine::String*>;

/// What the two request queues share: one request on the wire at a time, and replies handed out on a later frame, the
/// newest first when several wait for the same frame. Everything runs on the main thread.
class RequestQueue : public engine::Object {
public:
    /// Nothing waits to be sent, answered or delivered.
    bool isIdle() const { return m_queue.empty() && m_deliveries.empty(); }

protected:
    struct UrlQueue {
        std::string url;
        std::string tag;
        std::string token;
        engine::Object* target = nullptr;
        ReplyCallback callback;
        bool retry = false;
    };

    enum class OnFailure { SendAgain, AnswerEmpty, Forget };

    explicit RequestQueue(float pollInterval);

    void enqueue(UrlQueue request) { m_queue.push_back(std::move(request)); }
    virtual OnFailure onFailure(const UrlQueue& request, int status) const = 0;

private:
    /// A reply on its way to the object that asked.
    struct KelObject {
        engine::Object* target;
        engine::Ref<engine::String> text;
        ReplyCallback callback;
    };

    void networkControlPolling();
    void httpClientProcess();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void postNotification(const UrlQueue& request, const std::string& text);
    void postNotifications();
    static void onLocalCallbackProcessData(const KelObject& reply);

    /// The head stays until its transfer has ended.
    std::deque<UrlQueue> m_queue;
    bool m_inFlight = false;
    std::vector<KelObject> m_deliveries;
};
