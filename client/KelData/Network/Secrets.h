#pragma once

#include <string>

/// What the log may show of the traffic: sids, login tokens and gift codes are masked.
namespace Secrets {

std::string maskedUrl(std::string url);
/// `url` is the request that `reply` answers.
std::string maskedReply(const std::string& url, const std::string& reply);

}  // namespace Secrets
