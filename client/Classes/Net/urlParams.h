#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "client/KelData/Network/MapMethods.h"

/// One request to the game server before it is sent. It takes the server's URL and the login token as they are when
/// it is made.
class urlParams {
public:
    urlParams();

    /// The values become param1, param2 and so on: `getData({SellItems, itemId, count})`.
    template <class... Values>
    urlParams(CgiRequestMothed method, const Values&... values) : urlParams{} {
        addMethodParam(method);
        [[maybe_unused]] int n = 0;
        (addUrlParam(++n, values), ...);
    }

    void addMethodParam(int code);
    int GetMethodParam() const { return m_method; }

    /// Adds "param" + n. Here and below, the first value given for a key stays.
    urlParams& addUrlParam(int n, const std::string& value);
    /// Numbers travel as unsigned 32-bit decimals.
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> urlParams& addUrlParam(int n, Number value) {
        return addUrlParam(n, std::to_string(static_cast<unsigned>(value)));
    }
    /// Adds "str" + key.
    urlParams& addUrlParam(const std::string& key, const std::string& value);

    /// The number under a whole key such as "param1", or -1.
    int getIntParam(const std::string& key) const;

    urlParams& addToken(std::string token);
    const std::string& getToken() const { return m_token; }

    std::string getUrl() const;

private:
    std::map<std::string, std::string> m_parameters;
    std::string m_urlHead;
    int m_method = 0;
    std::string m_methodText;
    std::string m_token;
};
