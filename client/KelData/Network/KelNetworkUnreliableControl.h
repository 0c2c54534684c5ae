#pragma once

#include "client/KelData/Network/RequestQueue.h"

namespace NETWORK_UNRELIABLE_CONTROL_NS {

/// The process-wide queue of the chat's requests. Each is sent once and forgotten when it fails, and none waits behind
/// a screen's request.
class KelNetworkUnreliableControl : public RequestQueue {
public:
    static KelNetworkUnreliableControl& sharedNetworkControl();

    KelNetworkUnreliableControl();

    void getNetworkData(std::string url, engine::Object* target, ReplyCallback callback, std::string tag,
                        std::string token);

private:
    OnFailure onFailure(const UrlQueue&, int) const override { return OnFailure::Forget; }
};

}  // namespace NETWORK_UNRELIABLE_CONTROL_NS
