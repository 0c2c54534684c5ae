#pragma once

#include "server/core/Row.h"

namespace server {

/// Declares a kind of record. A feature that needs state of its own writes one line in its own file:
///
///     constexpr Table kLottery{.name = "lottery", .columns = "role_id draws cost=10 note=", .daily = true};
///
/// Nothing else is needed, also when a column is added later.
struct Table {
    std::string_view name;
    /// Separated by blanks, the key first. A column starts as 0, or as what follows its "=".
    std::string_view columns;
    /// The records are gone at midnight.
    bool daily = false;
    /// The first column is the owner, and the key is the second.
    bool twoKeys = false;
    /// The columns that are kept as plain text and travel as escapes.
    std::string_view escaped = {};
};

/// A row that can be changed. It belongs to a `Records`, and is saved when its request succeeds.
class Record : public Row {
public:
    Record(const Table& table, Int key, Row row) : Row{std::move(row)}, m_table{table}, m_key{key} {}
    /// A copy would take changes and never be saved.
    Record(const Record&) = delete;

    const Table& table() const { return m_table; }
    Int key() const { return m_key; }

    Record& set(std::string_view column, Int value) { return setText(column, std::to_string(value)); }
    Record& setText(std::string_view column, std::string text);
    /// Gives the new value.
    Int add(std::string_view column, Int change);

    /// The columns as the client receives and holds them.
    std::vector<std::string> wireTexts() const;

private:
    friend class Records;

    Table m_table;
    Int m_key;
    bool m_changed = false;
};

}  // namespace server
