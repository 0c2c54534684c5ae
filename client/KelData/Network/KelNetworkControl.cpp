/*
 * Gives the screens' queue its polling interval and its rule for failures, while RequestQueue does
 * the queueing, sending and delivery.
 */
#include "client/KelData/Network/KelNetworkControl.h"

#include "engine/http/HttpClient.h"

using namespace engine;

constexpr float kPollInterval = 0.02f;

KelNetworkControl& KelNetworkControl::sharedNetworkControl() {
    static const auto queue = make<KelNetworkControl>();
    return *queue;
}

KelNetworkControl::KelNetworkControl() : RequestQueue{kPollInterval} {}

void KelNetworkControl::getNetworkData(std::string url, Object* target, ReplyCallback callback, std::string tag,
                                       std::string token, bool retry) {
    enqueue({std::move(url), std::move(tag), std::move(token), target, std::move(callback), retry});
}

RequestQueue::OnFailure KelNetworkControl::onFailure(const UrlQueue& request, int status) const {
    // `retry` matters only when no status arrived: a request answered with status 500 is sent
    // again even without it.
    return status == HttpResponse::kNoStatus && !request.retry ? OnFailure::AnswerEmpty : OnFailure::SendAgain;
}
