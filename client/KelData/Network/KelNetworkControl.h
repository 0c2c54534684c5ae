#pragma once

#include "client/KelData/Network/RequestQueue.h"

/// The process-wide queue of the screens' requests. A request that fails is sent again until it succeeds, and all
/// later ones wait for it.
class KelNetworkControl : public RequestQueue {
public:
    static KelNetworkControl& sharedNetworkControl();

    KelNetworkControl();

    /// Without `retry`, a request that gets no HTTP status at all is given up and answered with an empty text.
    void getNetworkData(std::string url, engine::Object* target, ReplyCallback callback, std::string tag,
                        std::string token, bool retry);

private:
    OnFailure onFailure(const UrlQueue& request, int status) const override;
};
