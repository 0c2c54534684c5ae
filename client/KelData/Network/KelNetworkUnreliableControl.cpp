/*
 * Runs a second RequestQueue with its own waiting list and in-flight flag, so a stalled transfer
 * in KelNetworkControl does not hold this one up.
 */
#include "client/KelData/Network/KelNetworkUnreliableControl.h"

using namespace engine;

namespace NETWORK_UNRELIABLE_CONTROL_NS {

constexpr float kPollInterval = 0.05f;

KelNetworkUnreliableControl& KelNetworkUnreliableControl::sharedNetworkControl() {
    static const auto queue = make<KelNetworkUnreliableControl>();
    return *queue;
}

KelNetworkUnreliableControl::KelNetworkUnreliableControl() : RequestQueue{kPollInterval} {}

void KelNetworkUnreliableControl::getNetworkData(std::string url, Object* target, ReplyCallback callback,
                                                 std::string tag, std::string token) {
    // `retry` keeps its default of false, which has no effect here because onFailure ignores the
    // request.
    enqueue({std::move(url), std::move(tag), std::move(token), target, std::move(callback)});
}

}  // namespace NETWORK_UNRELIABLE_CONTROL_NS
