#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "server/core/Record.h"

namespace server {

/// A number, a flag, an enumerator or a text, as the text that it is on the wire.
struct Field {
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> Field(Number number)
        : text{std::to_string(static_cast<Int>(number))} {}
    Field(std::string value) : text{std::move(value)} {}
    Field(const char* value) : text{value} {}

    std::string text;
};

/// What a handler answers: `return Reply{}.params(id, count).record(1, partner);`. Fields count from 1.
class Reply {
public:
    Reply& param(int n, Field value) { return set("param", n, std::move(value)); }
    /// "param1", "param2" and so on.
    template <class... Values>
    Reply& params(const Values&... values) {
        int n = 0;
        (param(++n, values), ...);
        return *this;
    }

    /// A text for the player must be `escaped`, and JSON is given as `jsonText`.
    Reply& str(int n, Field value) { return set("str", n, std::move(value)); }
    Reply& data(int n, Field value) { return set("data", n, std::move(value)); }
    /// A record in "data<n>".
    Reply& record(int n, const Record& record);

    /// The body of the HTTP reply.
    std::string envelope(Int method, Int result) const;

private:
    Reply& set(const char* kind, int n, Field value);

    std::map<std::string, std::string> m_fields;
};

/// One record, of one key or of two, as the client imports it.
std::string recordText(const Record& record);
/// The records of a table with two keys that share the first.
std::string recordListText(Int firstKey, const std::vector<Record*>& records);

}  // namespace server
