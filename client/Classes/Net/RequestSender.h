#pragma once

#include "client/Classes/Net/urlParams.h"

/// Whoever sends requests and gets their replies: a screen, as the readers that download for it see it.
class RequestSender {
public:
    enum class Retry { No, Yes };

    virtual void getData(const urlParams& params, Retry retry = Retry::Yes) = 0;

protected:
    ~RequestSender() = default;
};
