/*
 * Masks secret values in URLs and replies before they are logged. The method name in the URL's
 * query selects a row in the tables, which tell what to hide; traffic of methods outside them
 * passes unchanged.
 */
#include "client/KelData/Network/Secrets.h"

#include <algorithm>

#include "client/KelData/Network/ResponseData.h"

namespace {

const std::string kMask = "***";

struct SecretParameter {
    CgiRequestMothed method;
    const char* key;
};

constexpr SecretParameter kSecretParameters[] = {
    {CommitUcSid, "str1"}, {LoginGame, "str3"},        {GetMyServList, "str2"}, {GetServList, "str2"},
    {GetServData, "str2"}, {GetLoginAnnounce, "str2"}, {LoginServ, "str2"},     {RecvCdkey, "str1"},
};

/// The methods whose reply holds a secret, in "str1".
constexpr CgiRequestMothed kSecretReplies[] = {WZSDKGetSid, CommitUcSid, LoginGame};

/// The place and length of the value that follows `prefix`.
std::pair<std::size_t, std::size_t> valueAfter(const std::string& prefix, const std::string& url) {
    const std::size_t found = url.find(prefix);
    // Length 0 stands for a missing prefix as well as for an empty value, and maskedUrl leaves the
    // URL as it is in both cases.
    if (found == std::string::npos) return {0, 0};
    const std::size_t begin = found + prefix.size();
    // Without a further `&`, find gives npos and min cuts it to the URL's end. In
    // `?method=LoginGame&str3=abc` the prefix `&str3=` is found at 17, so the value begins at 23
    // and has length 3.
    return {begin, std::min(url.find('&', begin), url.size()) - begin};
}

int methodOf(const std::string& url) {
    const auto [begin, length] = valueAfter("?method=", url);
    return MapMethods::instance().GetMapMethod(url.substr(begin, length));
}

}  // namespace

std::string Secrets::maskedUrl(std::string url) {
    const auto* secret = std::ranges::find(kSecretParameters, methodOf(url), &SecretParameter::method);
    if (secret == std::end(kSecretParameters)) return url;

    // The `&` and `=` pin down the whole key, so `str1` matches neither `str10` nor a longer key
    // that ends in it.
    const auto [begin, length] = valueAfter(std::string{"&"} + secret->key + "=", url);
    return length == 0 ? url : url.replace(begin, length, kMask);
}

std::string Secrets::maskedReply(const std::string& url, const std::string& reply) {
    if (std::ranges::count(kSecretReplies, methodOf(url)) == 0) return reply;

    const ResponseData envelope{reply};
    // The text is built anew from method and result, so the reply's other fields do not reach the
    // log either.
    return R"({"method":")" + envelope.method + R"(","result":")" + envelope.result + R"(","str1":")" + kMask + R"("})";
}
