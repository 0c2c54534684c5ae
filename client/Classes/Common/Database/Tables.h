#pragma once

// The game's tables: for each one an accessor and an enum of its columns, as declared in Tables.cmake. A column's enum
// also says which table is meant, so one cell is `numberAt(itemId, ItemsInfoColumn::Quality)`. Nothing here moves a
// cursor or logs, and whatever is missing reads as 0 or "" and ignores writes.

#include <string>
#include <vector>

#include "client/Classes/Common/Database/dbDataSet.h"
#include "client/Classes/Common/Database/dbMIndexDataset.h"
#include "generated/TableColumns.h"

template <class Column>
concept OneKeyColumn = TableColumn<Column> && std::same_as<decltype(tableOf(Column{})), dbDataSet*>;
template <class Column>
concept TwoKeyColumn = TableColumn<Column> && std::same_as<decltype(tableOf(Column{})), dbMIndexDataset*>;

/// One row of a table, or none. It is valid until that row is deleted.
template <TableColumn Column>
class Row {
public:
    Row(Record* record = nullptr) : m_record{record} {}

    explicit operator bool() const { return m_record != nullptr; }

    unsigned number(Column column) const { return m_record ? m_record->number(place(column)) : 0; }
    std::string text(Column column) const { return m_record ? m_record->text(place(column)) : std::string{}; }
    /// The number as an enum or a signed integer.
    template <class T>
    T as(Column column) const {
        return static_cast<T>(number(column));
    }

    void set(Column column, unsigned value) const { set(column, toFieldText(value)); }
    void set(Column column, std::string value) const {
        const unsigned width = tableOf(column)->schema().columns.size() - kSkipped;
        if (m_record && place(column) < width) m_record->set(place(column), std::move(value));
    }

private:
    static constexpr unsigned kSkipped = TwoKeyColumn<Column> ? 1 : 0;
    static unsigned place(Column column) { return static_cast<unsigned>(column) - kSkipped; }

    Record* m_record;
};

template <OneKeyColumn Column>
Row<Column> rowAt(unsigned id) {
    return tableOf(Column{})->find(id);
}

template <TwoKeyColumn Column>
Row<Column> rowAt(unsigned firstKey, unsigned secondKey) {
    dbDataSet* group = tableOf(Column{})->findGroup(firstKey);
    return group ? group->find(secondKey) : nullptr;
}

template <TableColumn Column>
std::vector<Row<Column>> rowsIn(dbDataSet* table) {
    std::vector<Row<Column>> rows;
    if (!table) return rows;
    for (auto& [id, record] : table->records()) rows.emplace_back(&record);
    return rows;
}

/// Every row, in the order of the key: `for (auto job : rowsOf<RoleJobInfoColumn>())`.
template <OneKeyColumn Column>
std::vector<Row<Column>> rowsOf() {
    return rowsIn<Column>(tableOf(Column{}));
}

/// The rows of one first key, in the order of the second.
template <TwoKeyColumn Column>
std::vector<Row<Column>> rowsOf(unsigned firstKey) {
    return rowsIn<Column>(tableOf(Column{})->findGroup(firstKey));
}

template <OneKeyColumn Column>
unsigned numberAt(unsigned id, Column column) {
    return rowAt<Column>(id).number(column);
}

template <TwoKeyColumn Column>
unsigned numberAt(unsigned firstKey, unsigned secondKey, Column column) {
    return rowAt<Column>(firstKey, secondKey).number(column);
}

template <OneKeyColumn Column>
std::string textAt(unsigned id, Column column) {
    return rowAt<Column>(id).text(column);
}

template <TwoKeyColumn Column>
std::string textAt(unsigned firstKey, unsigned secondKey, Column column) {
    return rowAt<Column>(firstKey, secondKey).text(column);
}
