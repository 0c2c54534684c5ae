/*
 * Keeps the rows of a table in a map ordered by id, with one cursor whose end position means "on
 * no record". Movements set the cursor and report whether it landed on a row, and the field
 * functions work on that row. Lookups by id, whether through locate or find, share search and its
 * placeholder rule.
 */
#include "client/Classes/Common/Database/dbDataSet.h"

#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Log.h"

std::string toFieldText(unsigned value) {
    return std::to_string(static_cast<int>(value));
}

const std::string& Record::text(unsigned column) const {
    static const std::string none;
    return column < m_values.size() ? m_values[column] : none;
}

unsigned Record::number(unsigned column) const {
    return KelUtilities::StringToUInt(text(column));
}

// Grows a short record, filling the gap with "". There is no upper limit here, so callers check
// the column against the table's width first.
void Record::set(unsigned column, std::string value) {
    if (column >= m_values.size()) m_values.resize(column + 1);
    m_values[column] = std::move(value);
}

void dbDataSet::setFieldNames(const TableSchema& schema) {
    m_schema = schema;
}

bool dbDataSet::begin() {
    m_cursor = m_records.begin();
    return onRecord();
}

bool dbDataSet::next() {
    if (onRecord()) ++m_cursor;
    return onRecord();
}

bool dbDataSet::last() {
    if (!m_records.empty()) m_cursor = std::prev(m_records.end());
    return onRecord();
}

bool dbDataSet::prior() {
    // Stepping back from the first record leaves the cursor on none, and so does a call made on
    // none.
    m_cursor = onRecord() && m_cursor != m_records.begin() ? std::prev(m_cursor) : m_records.end();
    return onRecord();
}

bool dbDataSet::locate(unsigned id) {
    m_cursor = search(id);
    return onRecord();
}

std::string dbDataSet::getFieldByIndexAsStr(ColumnIndex column) {
    return recordToRead().text(column.value);
}

unsigned dbDataSet::getFieldByIndexAsUInt(ColumnIndex column) {
    return recordToRead().number(column.value);
}

void dbDataSet::setFieldByIndexAsStr(ColumnIndex column, std::string value) {
    // Unlike reading, writing does not move to the only record of a one-row table; the cursor must
    // already stand on it.
    if (onRecord() && column.value < columnCount()) m_cursor->second.set(column.value, std::move(value));
}

void dbDataSet::setFieldByIndexAsUInt(ColumnIndex column, unsigned value) {
    setFieldByIndexAsStr(column, toFieldText(value));
}

void dbDataSet::store(unsigned id, Record record) {
    const auto [place, isNew] = m_records.insert_or_assign(id, std::move(record));
    m_cursor = isNew ? m_records.end() : place;
}

void dbDataSet::insert(unsigned id, Record record) {
    m_records.try_emplace(m_records.end(), id, std::move(record));
}

void dbDataSet::delRecordById(unsigned id) {
    // Erases by the exact id and not through search, so deleting an absent catalogue id cannot
    // remove the placeholder. The cursor is reset because it may have pointed at the erased row.
    m_records.erase(id);
    m_cursor = m_records.end();
}

Record* dbDataSet::find(unsigned id) {
    const auto found = search(id);
    return found != m_records.end() ? &found->second : nullptr;
}

void dbDataSet::show() {
    for (bool found = begin(); found; found = next()) engine::log::info("**************** ");
}

dbDataSet::Records::iterator dbDataSet::search(unsigned id) {
    const auto found = m_records.find(id);
    // In items_info a missing id 500 yields the placeholder row, while a missing 100000 yields
    // none. Writing to a row found this way changes what all the missing ids show.
    const bool hasPlaceholder = found == m_records.end() && id <= kMaxCatalogueItemId && m_schema.name == "items_info";
    return hasPlaceholder ? m_records.find(kPlaceholderItemId) : found;
}

const Record& dbDataSet::recordToRead() {
    static const Record none;
    if (size() == 1) begin();
    return onRecord() ? m_cursor->second : none;
}
