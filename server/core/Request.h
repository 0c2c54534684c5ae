#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/core/Error.h"
#include "server/core/Int.h"

namespace server {

/// What the client asks. Reading a parameter that is missing or malformed refuses the request.
class Request {
public:
    using Query = std::map<std::string, std::string>;

    explicit Request(Query query, std::string token = {}) : m_query{std::move(query)}, m_token{std::move(token)} {}

    std::string method() const;
    const std::string& token() const { return m_token; }

    /// "param<n>": 0 to 2^32 - 1, as the client sends even its negative numbers unsigned.
    Int param(int n) const;
    /// The same, between two bounds that are both allowed.
    Int param(int n, Int low, Int high, Error otherwise = Error::BadParameter) const;
    Int paramOr(int n, Int ifMissing) const;
    /// From "param<first>" on, as far as they go; `most` of them at the most.
    std::vector<Int> params(int first, int most) const;

    /// "str<n>": well-formed UTF-8.
    const std::string& str(int n) const;
    /// The numbers of a "str<n>" that holds "1,2,3".
    std::vector<Int> list(int n) const;

private:
    const std::string& value(const std::string& key) const;

    Query m_query;
    std::string m_token;
};

}  // namespace server
