#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/Classes/Common/Database/TableSchema.h"

/// Item ids up to this one are kinds of the catalogue; a larger id is one piece of equipment that a player owns.
inline constexpr unsigned kMaxCatalogueItemId = 99999;
/// The row of `items_info` that stands in for every catalogue id that it lacks.
inline constexpr unsigned kPlaceholderItemId = 9999999;

/// The values of one row, as texts in column order. It may be shorter than its table is wide.
class Record {
public:
    Record() = default;
    explicit Record(std::vector<std::string> values) : m_values{std::move(values)} {}

    /// "" and 0 for a column that the record lacks.
    const std::string& text(unsigned column) const;
    unsigned number(unsigned column) const;
    void set(unsigned column, std::string value);

private:
    std::vector<std::string> m_values;
};

/// A table in memory with one key, owned by its accessor. It has a single cursor that all of its users share; the
/// functions of Tables.h read and write without moving it.
class dbDataSet {
public:
    using Records = std::map<unsigned, Record>;

    dbDataSet() = default;
    dbDataSet(const dbDataSet&) = delete;
    dbDataSet& operator=(const dbDataSet&) = delete;

    void setFieldNames(const TableSchema& schema);
    const TableSchema& schema() const { return m_schema; }
    unsigned columnCount() const { return m_schema.columns.size(); }
    unsigned size() const { return m_records.size(); }

    /// Each of these tells whether the cursor then stands on a record.
    bool begin();
    bool next();
    bool last();
    bool prior();
    bool locate(unsigned id);

    /// "" and 0 on no record. A table of exactly one record is read wherever its cursor stood.
    std::string getFieldByIndexAsStr(ColumnIndex column);
    unsigned getFieldByIndexAsUInt(ColumnIndex column);
    /// Ignored on no record.
    void setFieldByIndexAsStr(ColumnIndex column, std::string value);
    void setFieldByIndexAsUInt(ColumnIndex column, unsigned value);

    /// Adds the record or replaces the one of that id. The cursor ends on a replaced record, else on none.
    void store(unsigned id, Record record);
    /// Adds the record unless the id is taken; fastest in ascending order.
    void insert(unsigned id, Record record);
    void delRecordById(unsigned id);

    /// The record that `locate` would find, or null.
    Record* find(unsigned id);
    Records& records() { return m_records; }

    /// A debugging aid: prints one line for each record.
    void show();

private:
    Records::iterator search(unsigned id);
    bool onRecord() const { return m_cursor != m_records.end(); }
    const Record& recordToRead();

    TableSchema m_schema;
    Records m_records;
    Records::iterator m_cursor = m_records.end();
};

/// A number as the tables hold it: signed, so that 4294967295 is "-1".
std::string toFieldText(unsigned value);
