/*
 * Builds the URL of a request from the server's address, the method's text and the added
 * parameters. Values stay raw in the map and are escaped only when `getUrl` joins them. The token
 * is not part of that URL; the sender has to fetch it through `getToken`.
 */
#include "client/Classes/Net/urlParams.h"

#include "client/Classes/AppDelegate.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Escapes only what would cut the request or add to it. Servers read every other byte, UTF-8 included, as it is.
std::string escaped(const std::string& value) {
    // The percent sign is in the list because a raw one would read as the start of an escape. "a
    // b&c" becomes "a%20b%26c".
    constexpr std::string_view kReserved = "%&#+ \x7f";
    std::string text;
    for (const char c : value) {
        // Where `char` is signed, UTF-8 bytes are negative and would pass the test for control
        // characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || kReserved.find(c) != std::string_view::npos) {
            text += format("%%%02X", byte);
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

urlParams::urlParams() : m_urlHead{g_strUrl}, m_token{AppDelegate::instance()->player()->getLoginGameData().str1} {}

void urlParams::addMethodParam(int code) {
    m_method = code;
    m_methodText = "method=" + MapMethods::instance().GetMapMethod(code);
}

urlParams& urlParams::addUrlParam(int n, const std::string& value) {
    m_parameters.emplace(n == 0 ? "param" : "param" + std::to_string(n), value);
    return *this;
}

urlParams& urlParams::addUrlParam(const std::string& key, const std::string& value) {
    m_parameters.emplace("str" + key, value);
    return *this;
}

int urlParams::getIntParam(const std::string& key) const {
    const auto found = m_parameters.find(key);
    return found == m_parameters.end() ? -1 : KelUtilities::StringToInt(found->second);
}

urlParams& urlParams::addToken(std::string token) {
    m_token = std::move(token);
    return *this;
}

std::string urlParams::getUrl() const {
    std::string query = m_methodText;
    // The map sorts keys as text, so "param10" comes before "param2".
    for (const auto& [key, value] : m_parameters) {
        if (!query.empty()) query += '&';
        query += key + '=' + escaped(value);
    }
    return m_urlHead + '?' + query;
}
