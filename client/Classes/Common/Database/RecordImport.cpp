/*
 * Turns JSON texts into rows of the tables in memory. A text is parsed, keyedArrayOf splits it
 * into key, elements and count, recordOf copies the counted values, and only then is the table
 * touched. A text that does not parse becomes a null value, which keyedArrayOf rejects like any
 * other wrong shape. The key under which a row is stored comes from a member's name, except that a
 * single record for a two-key table takes its second key from its values.
 */
#include "client/Classes/Common/Database/RecordImport.h"

#include <algorithm>
#include <optional>

#include "client/Classes/Common/Database/dbMIndexDataset.h"
#include "client/KelData/Json/CJsonObjectBase.h"
#include "client/KelData/KelUtilities/Text.h"

using KelUtilities::StringToUInt;

namespace {

/// The form that records and lists of records share: an array that is named by a key, and a count.
struct KeyedArray {
    unsigned key;
    // Refers into the parsed value, which must therefore outlive this struct.
    const Json::Value& elements;
    unsigned count;
};

std::optional<KeyedArray> keyedArrayOf(const Json::Value& value) {
    if (!value.isObject() || value.size() < 2) return std::nullopt;

    // JsonCpp returns the names sorted, not in the order of the text. Digits sort before letters,
    // so in {"n":"2","7":["7","1"]} the id "7" still comes first.
    const Json::Value::Members names = value.getMemberNames();
    const Json::Value& elements = value[names[0]];
    const Json::Value& count = value[names[1]];
    if (!elements.isArray() || !count.isString()) return std::nullopt;
    return KeyedArray{StringToUInt(names[0]), elements, StringToUInt(count.asString())};
}

/// The values from `first` on. The count comes from outside, so the table's width bounds it.
std::optional<Record> recordOf(const KeyedArray& array, unsigned first, std::size_t tableWidth) {
    std::vector<std::string> values;
    for (unsigned i = first; i < std::min<std::size_t>(array.count, tableWidth); ++i) {
        // An index past the end of the array yields null, which is stored as "". Numbers, arrays
        // and objects reject the whole record.
        const Json::Value& value = array.elements[i];
        if (!value.isString() && !value.isNull() && !value.isBool()) return std::nullopt;
        values.push_back(value.asString());
    }
    return Record{std::move(values)};
}

Json::Value parse(std::string_view text) {
    return CJsonObjectBase::parse(text).value_or(Json::Value{});
}

}  // namespace

int getIdFromJsonRec(std::string_view text) {
    const Json::Value value = parse(text);
    const auto array = keyedArrayOf(value);
    return array ? static_cast<int>(array->key) : -1;
}

bool putJsonRecToDataset(std::string_view text, dbDataSet* table) {
    return putJsonValueToDataset(parse(text), table);
}

bool putJsonValueToDataset(const Json::Value& value, dbDataSet* table) {
    const auto array = keyedArrayOf(value);
    if (!array) return false;
    auto record = recordOf(*array, 0, table->columnCount());
    if (!record) return false;

    table->store(array->key, std::move(*record));
    return true;
}

bool putJsonRecToMIDataset(std::string_view text, dbMIndexDataset* table) {
    return putJsonValueToMIDataset(parse(text), table);
}

bool putJsonValueToMIDataset(const Json::Value& value, dbMIndexDataset* table) {
    const auto array = keyedArrayOf(value);
    if (!array || !array->elements[1].isString()) return false;
    // Starting at 1 drops the first key, as the groups expect: {"5":["5","2","30"],"n":"3"} stores
    // "2", "30" under key 2 of group 5.
    auto record = recordOf(*array, 1, table->schema().columns.size());
    if (!record) return false;

    // Comes before group(), so a first key that is new leaves the group cursor on none, while a
    // known one leaves it on that group.
    table->locateMI(array->key);
    table->group(array->key).store(StringToUInt(array->elements[1].asString()), std::move(*record));
    return true;
}

bool putJsonRecsToMIDataset(std::string_view text, dbMIndexDataset* table) {
    const Json::Value value = parse(text);
    const auto list = keyedArrayOf(value);
    if (!list || list->count > list->elements.size()) return false;

    // All are read before any is stored, so that one bad record leaves the table as it was.
    std::vector<std::pair<unsigned, Record>> records;
    for (unsigned i = 0; i < list->count; ++i) {
        const auto array = keyedArrayOf(list->elements[i]);
        if (!array) return false;
        // These values already lack the first key, so the limit is one less than the table's
        // width.
        auto record = recordOf(*array, 0, table->schema().columns.size() - 1);
        if (!record) return false;
        records.emplace_back(array->key, std::move(*record));
    }

    table->locateMI(list->key);
    dbDataSet& group = table->group(list->key);
    // Rows of the group that the list does not name stay. If a second key occurs twice, the later
    // record wins.
    for (auto& [secondKey, record] : records) group.store(secondKey, std::move(record));
    return true;
}
