#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// The name and the columns of one table. It points into constants that live as long as the process.
struct TableSchema {
    std::string_view name;
    std::span<const char* const> columns;
    unsigned keyCount = 1;

    /// Selects every column, in the order of the keys.
    std::string query() const;
};

/// The tables that kel.db holds.
std::span<const TableSchema> storedTables();

/// One of the enums that name the columns of a table.
template <class Column>
concept TableColumn = std::is_enum_v<Column> && requires(Column column) {
    tableOf(column);
};

/// For columns that come in runs: `EquipmentColumn::Inlay1 + hole`.
template <TableColumn Column>
constexpr Column operator+(Column first, std::integral auto offset) {
    return static_cast<Column>(static_cast<unsigned>(first) + static_cast<unsigned>(offset));
}

/// The column for a thing that is counted from 1, such as a site or an attribute id, in the run that `first` begins.
template <TableColumn Column>
constexpr Column nthColumn(Column first, auto ordinal) {
    return first + (static_cast<unsigned>(ordinal) - 1);
}

/// A column of any table, by its name or, where the data itself names a column, by its number.
struct ColumnIndex {
    constexpr ColumnIndex(TableColumn auto column) : value{static_cast<unsigned>(column)} {}
    constexpr ColumnIndex(unsigned number) : value{number} {}

    unsigned value;
};
