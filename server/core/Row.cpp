/*
 * Reads a row's texts by column: position() turns a name into an index that serves both names and
 * texts, and at() turns the text there into a number.
 */
#include "server/core/Row.h"

#include <algorithm>
#include <stdexcept>

#include "server/core/Text.h"

namespace server {

Row::Row(std::shared_ptr<const Columns> columns, std::vector<std::string> texts)
    : m_columns{std::move(columns)}, m_texts{std::move(texts)} {}

Int Row::operator[](std::string_view column) const {
    return at(static_cast<Int>(position(column)));
}

const std::string& Row::text(std::string_view column) const {
    return m_texts[position(column)];
}

std::vector<Int> Row::list(std::string_view column) const {
    auto numbers = parseList(text(column));
    if (!numbers) throw std::logic_error{m_columns->table + " holds no list in " + std::string{column}};
    return *std::move(numbers);
}

std::vector<Int> Row::run(std::string_view stem) const {
    std::vector<Int> numbers;
    // The first column must exist, so a misspelt stem throws instead of giving an empty list. The
    // texts 5, 0, 7 give 5 and 7, so an index in the result need not match the column's number.
    for (Int n = 1; n == 1 || has(numbered(stem, n)); ++n) {
        if (const Int number = (*this)[numbered(stem, n)]) numbers.push_back(number);
    }
    return numbers;
}

Int Row::at(Int position) const {
    // The checked access also guards names[position] below; a negative position becomes a huge
    // index and throws as well.
    const std::string& text = m_texts.at(position);
    const auto number = text.empty() ? 0 : parseInt(text);
    if (!number) throw std::logic_error{m_columns->table + " holds no number in " + m_columns->names[position]};
    return *number;
}

bool Row::has(std::string_view column) const {
    return std::ranges::count(m_columns->names, column) != 0;
}

std::size_t Row::position(std::string_view column) const {
    const auto& names = m_columns->names;
    const auto found = std::ranges::find(names, column);
    if (found == names.end()) throw std::logic_error{m_columns->table + " has no column " + std::string{column}};
    return found - names.begin();
}

}  // namespace server
