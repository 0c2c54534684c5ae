/*
 * Sends queued requests in order and hands their replies back later. One timer starts the head
 * request whenever nothing is in flight; the completion handler then decides whether the head
 * leaves the queue; a second timer delivers the replies collected so far. Callbacks therefore run
 * from that timer and not from inside the HTTP completion.
 */
#include "client/KelData/Network/RequestQueue.h"

#include <ranges>

#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/Network/Secrets.h"
#include "engine/core/Scheduler.h"
#include "engine/http/HttpClient.h"

using namespace engine;

namespace {

constexpr float kDeliveryInterval = 1.0f / 60;
constexpr std::chrono::seconds kTimeout{3};

}  // namespace

RequestQueue::RequestQueue(float pollInterval) {
    Scheduler::shared().schedule({this, &RequestQueue::networkControlPolling}, pollInterval);
    Scheduler::shared().schedule({this, &RequestQueue::postNotifications}, kDeliveryInterval);
}

void RequestQueue::networkControlPolling() {
    if (!m_queue.empty() && !m_inFlight) httpClientProcess();
}

void RequestQueue::httpClientProcess() {
    const UrlQueue& head = m_queue.front();
    // The head's fields are copied rather than moved out, because a failed request may have to be
    // sent again.
    HttpRequest request{.url = head.url, .tag = head.tag, .timeout = kTimeout};
    if (!head.token.empty()) request.headers.push_back("Auth-Token:" + head.token);

    KEL_LOG("POST URL : %s", Secrets::maskedUrl(head.url).c_str());
    HttpClient::shared().send(std::move(request), {this, &RequestQueue::onHttpRequestCompleted});
    m_inFlight = true;
}

void RequestQueue::onHttpRequestCompleted(const HttpResponse& response) {
    m_inFlight = false;
    // Requests added at the back of a deque leave this reference valid. The pop at the end
    // destroys the element, so `head` must not be used after it.
    const UrlQueue& head = m_queue.front();
    KEL_LOG("HTTP Status Code: %d, tag = %s, url = %s", response.status, head.tag.c_str(),
            Secrets::maskedUrl(head.url).c_str());

    // Without a target the request is dropped whatever the outcome, so it is not sent again even
    // after a failure.
    if (!head.target) {
        KEL_LOG("KelNetwork do not find selector!");
    } else if (response.succeeded) {
        postNotification(head, response.body);
        KEL_LOG("response string:\n%.2048s", Secrets::maskedReply(head.url, response.body).c_str());
    } else {
        switch (onFailure(head, response.status)) {
            // Returning skips the pop, so the same request is still first at the next poll.
            case OnFailure::SendAgain: return;
            case OnFailure::AnswerEmpty:
                KEL_LOG("Time out!! drop the this request");
                postNotification(head, "");
                break;
            case OnFailure::Forget: break;
        }
    }
    m_queue.pop_front();
}

void RequestQueue::postNotification(const UrlQueue& request, const std::string& text) {
    m_deliveries.push_back({request.target, make<String>(text), request.callback});
}

void RequestQueue::postNotifications() {
    // The list is emptied before any callback runs, so a reply posted meanwhile waits for the next
    // tick and cannot disturb this loop.
    const std::vector<KelObject> replies = std::exchange(m_deliveries, {});
    for (const KelObject& reply : std::views::reverse(replies)) onLocalCallbackProcessData(reply);
}

void RequestQueue::onLocalCallbackProcessData(const KelObject& reply) {
    reply.callback(reply.target, reply.text.get());
}
