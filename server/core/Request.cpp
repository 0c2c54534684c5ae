/*
 * Turns the query's texts into checked values: the readers take them from value(), which refuses a
 * missing key, and then refuse what does not parse or fit.
 */
#include "server/core/Request.h"

#include <algorithm>
#include <limits>

#include "server/core/Text.h"

namespace server {
namespace {

bool isUnsigned32(Int number) {
    return number >= 0 && number <= std::numeric_limits<std::uint32_t>::max();
}

}  // namespace

std::string Request::method() const {
    // A missing method gives an empty text instead of a refusal.
    return m_query.contains("method") ? value("method") : "";
}

Int Request::param(int n) const {
    const auto number = parseInt(value(numbered("param", n)));
    // The test for a number comes first, as only then may it be dereferenced.
    require(number && isUnsigned32(*number), Error::BadParameter);
    return *number;
}

Int Request::param(int n, Int low, Int high, Error otherwise) const {
    const Int number = param(n);
    require(number >= low && number <= high, otherwise);
    return number;
}

Int Request::paramOr(int n, Int ifMissing) const {
    // Only a missing parameter gets the fallback; a malformed one is still refused.
    return m_query.contains(numbered("param", n)) ? param(n) : ifMissing;
}

std::vector<Int> Request::params(int first, int most) const {
    std::vector<Int> numbers;
    // Stops at the first gap: with param2, param3 and param5, params(2, 4) gives two numbers.
    for (int n = first; n < first + most && m_query.contains(numbered("param", n)); ++n) numbers.push_back(param(n));
    return numbers;
}

const std::string& Request::str(int n) const {
    const std::string& text = value(numbered("str", n));
    require(isUtf8(text), Error::BadParameter);
    return text;
}

std::vector<Int> Request::list(int n) const {
    auto numbers = parseList(str(n));
    require(numbers && std::ranges::all_of(*numbers, isUnsigned32), Error::BadParameter);
    return *std::move(numbers);
}

const std::string& Request::value(const std::string& key) const {
    const auto found = m_query.find(key);
    require(found != m_query.end(), Error::BadParameter);
    return found->second;
}

}  // namespace server
