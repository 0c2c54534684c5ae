/*
 * Changes a record's texts through setText(), whose mark makes Records::save() write the record,
 * and turns them into the form the client gets.
 */
#include "server/core/Record.h"

#include <ranges>

#include "server/core/Text.h"

namespace server {

Record& Record::setText(std::string_view column, std::string text) {
    field(column) = std::move(text);
    m_changed = true;
    return *this;
}

Int Record::add(std::string_view column, Int change) {
    const Int value = (*this)[column] + change;
    set(column, value);
    return value;
}

std::vector<std::string> Record::wireTexts() const {
    // A copy, so that the record itself keeps the plain text and is not escaped twice.
    std::vector<std::string> wire = texts();
    for (const auto column : std::views::split(m_table.escaped, ' ')) {
        std::string& text = wire[position({column.begin(), column.end()})];
        text = escaped(text);
    }
    return wire;
}

}  // namespace server
