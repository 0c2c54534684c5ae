#pragma once

#include <map>
#include <string>

#include "client/Classes/Common/Database/dbDataSet.h"

/// A table in memory with two keys, owned by its accessor: one group for each first key, and in the group one record
/// for each second key. The records do not hold the first key, so that column reads as "" and 0.
class dbMIndexDataset {
public:
    using Groups = std::map<unsigned, dbDataSet>;

    dbMIndexDataset() = default;
    dbMIndexDataset(const dbMIndexDataset&) = delete;
    dbMIndexDataset& operator=(const dbMIndexDataset&) = delete;

    void setFieldNames(const TableSchema& schema) { m_schema = schema; }
    const TableSchema& schema() const { return m_schema; }

    /// The cursor over the groups; each tells whether it then stands on one.
    bool beginMI();
    bool nextMI();
    bool locateMI(unsigned firstKey);
    /// Of the group under the cursor; 0 on no group.
    unsigned firstKey() const { return onGroup() ? m_cursor->first : 0; }

    /// The cursor within the current group, with the rules of `dbDataSet`.
    bool locate(unsigned firstKey, unsigned secondKey);
    bool begin();
    bool next();

    std::string getFieldByIndexAsStr(ColumnIndex column);
    unsigned getFieldByIndexAsUInt(ColumnIndex column);
    void setFieldByIndexAsStr(ColumnIndex column, std::string value);
    void setFieldByIndexAsUInt(ColumnIndex column, unsigned value);

    /// The group of that key, which is added if it is new. Like the two below it leaves the cursors alone.
    dbDataSet& group(unsigned firstKey);
    dbDataSet* findGroup(unsigned firstKey);
    Groups& groups() { return m_groups; }

private:
    bool onGroup() const { return m_cursor != m_groups.end(); }

    TableSchema m_schema;
    Groups m_groups;
    Groups::iterator m_cursor = m_groups.end();
};
