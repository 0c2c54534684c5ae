#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Int.h"

namespace server {

/// The names that the rows of one table share.
struct Columns {
    std::string table;
    std::vector<std::string> names;
};

/// One row, read by column name: `item["sell_price"]`. A name that the table lacks is a fault of the server.
class Row {
public:
    Row(std::shared_ptr<const Columns> columns, std::vector<std::string> texts);

    /// 0 for an empty text.
    Int operator[](std::string_view column) const;
    const std::string& text(std::string_view column) const;
    /// The numbers of a column that holds "1,2,3".
    std::vector<Int> list(std::string_view column) const;
    /// The numbers of the columns "<stem>1", "<stem>2" and so on, as far as they go, without the zeros.
    std::vector<Int> run(std::string_view stem) const;
    /// By position, for the tables whose columns are chosen by a number in another table.
    Int at(Int position) const;
    bool has(std::string_view column) const;

    const Columns& columns() const { return *m_columns; }
    const std::vector<std::string>& texts() const { return m_texts; }

protected:
    std::string& field(std::string_view column) { return m_texts[position(column)]; }
    std::size_t position(std::string_view column) const;

private:
    std::shared_ptr<const Columns> m_columns;
    std::vector<std::string> m_texts;
};

}  // namespace server
