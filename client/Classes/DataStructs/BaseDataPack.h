#pragma once

#include <optional>
#include <string>

#include "client/Classes/Common/Database/Tables.h"

/// A view of one record of a table, usually on the stack. Once it has been given an id it returns to that record for
/// every read and write, wherever others have left the table's cursor. Without a table it reads 0 and "".
class BaseDataPack {
public:
    explicit BaseDataPack(dbDataSet* table = nullptr) : m_table{table} {}
    BaseDataPack(const BaseDataPack&) = default;
    BaseDataPack& operator=(const BaseDataPack&) = default;
    virtual ~BaseDataPack() = default;

    void setDataSet(dbDataSet* table);
    /// False when the table has no such record. Selecting the same record again keeps the members of a subclass.
    bool setID(unsigned id);
    unsigned id() const { return m_id.value_or(0); }
    /// Whether the last `setID` found its record.
    explicit operator bool() const { return m_selected; }

    unsigned getDataParam(ColumnIndex column) const;
    std::string getStrParam(ColumnIndex column) const;
    void setDataParam(ColumnIndex column, unsigned value);
    void setStrParam(ColumnIndex column, std::string value);

    /// Copies the record into the members of a subclass; called when a record is newly selected.
    virtual void dataToClass() {}
    /// Writes those members back.
    virtual void classToData() {}

private:
    /// The table, with its cursor on this view's record.
    dbDataSet* positioned() const;

    dbDataSet* m_table;
    std::optional<unsigned> m_id;
    bool m_selected = false;
};
