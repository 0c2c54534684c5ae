/*
 * Builds the JSON that the client reads: a Reply gathers named texts, envelope() joins them with
 * the method and the result, and the record functions give the text of one record or of a list.
 */
#include "server/core/Reply.h"

#include <span>
#include <stdexcept>

#include <json/json.h>

#include "server/core/Text.h"

namespace server {
namespace {

constexpr int kFieldsOfAKind = 15;

/// The client takes the members in the order of their names, so the count's must sort after every number.
Json::Value counted(Int key, const Json::Value& array) {
    Json::Value object;
    object[std::to_string(key)] = array;
    // Two texts under key 7 become {"7":["a","b"],"n":"2"}, with the count as a text too.
    object["n"] = std::to_string(array.size());
    return object;
}

Json::Value arrayOf(std::span<const std::string> texts) {
    Json::Value array{Json::arrayValue};
    for (const std::string& text : texts) array.append(text);
    return array;
}

}  // namespace

Reply& Reply::record(int n, const Record& record) {
    return data(n, recordText(record));
}

std::string Reply::envelope(Int method, Int result) const {
    Json::Value body;
    for (const auto& [name, text] : m_fields) body[name] = text;
    body["method"] = std::to_string(method);
    body["result"] = std::to_string(result);
    return jsonText(body);
}

Reply& Reply::set(const char* kind, int n, Field value) {
    if (n < 1 || n > kFieldsOfAKind) throw std::logic_error{"a reply has no " + numbered(kind, n)};
    // Setting the same field again replaces it.
    m_fields[numbered(kind, n)] = std::move(value.text);
    return *this;
}

std::string recordText(const Record& record) {
    return jsonText(counted(record.at(0), arrayOf(record.wireTexts())));
}

std::string recordListText(Int firstKey, const std::vector<Record*>& records) {
    Json::Value list{Json::arrayValue};
    for (const Record* record : records) {
        const auto texts = record->wireTexts();
        // The first column is left out, as firstKey already stands for it around the whole list: a
        // mail of 11 columns travels as 10 texts and "n":"10".
        list.append(counted(record->key(), arrayOf(std::span{texts}.subspan(1))));
    }
    return jsonText(counted(firstKey, list));
}

}  // namespace server
