/*
 * Adds a second key on top of dbDataSet: an outer cursor picks the group, and calls on fields and
 * rows are passed to that group's own cursor. A group keeps its cursor while the outer one is
 * elsewhere, so call begin() after nextMI() to walk a group from its start.
 */
#include "client/Classes/Common/Database/dbMIndexDataset.h"

namespace {

/// The first key wraps round to a column that no table has.
unsigned inGroup(ColumnIndex column) {
    // Column 3 of the table is value 2 of the record. Column 0 becomes 4294967295, which reads as
    // empty and is ignored on writing.
    return column.value - 1;
}

}  // namespace

bool dbMIndexDataset::beginMI() {
    m_cursor = m_groups.begin();
    return onGroup();
}

bool dbMIndexDataset::nextMI() {
    if (onGroup()) ++m_cursor;
    return onGroup();
}

bool dbMIndexDataset::locateMI(unsigned firstKey) {
    m_cursor = m_groups.find(firstKey);
    return onGroup();
}

bool dbMIndexDataset::locate(unsigned firstKey, unsigned secondKey) {
    // If only the second key is missing, the outer cursor still stays on the group.
    return locateMI(firstKey) && m_cursor->second.locate(secondKey);
}

bool dbMIndexDataset::begin() {
    return onGroup() && m_cursor->second.begin();
}

bool dbMIndexDataset::next() {
    return onGroup() && m_cursor->second.next();
}

std::string dbMIndexDataset::getFieldByIndexAsStr(ColumnIndex column) {
    return onGroup() ? m_cursor->second.getFieldByIndexAsStr(inGroup(column)) : "";
}

unsigned dbMIndexDataset::getFieldByIndexAsUInt(ColumnIndex column) {
    return onGroup() ? m_cursor->second.getFieldByIndexAsUInt(inGroup(column)) : 0;
}

void dbMIndexDataset::setFieldByIndexAsStr(ColumnIndex column, std::string value) {
    if (onGroup()) m_cursor->second.setFieldByIndexAsStr(inGroup(column), std::move(value));
}

void dbMIndexDataset::setFieldByIndexAsUInt(ColumnIndex column, unsigned value) {
    setFieldByIndexAsStr(column, toFieldText(value));
}

dbDataSet& dbMIndexDataset::group(unsigned firstKey) {
    const auto [place, isNew] = m_groups.try_emplace(firstKey);
    // The group gets the columns without the first key, so its width matches its records. The
    // schema is taken over now, so setFieldNames must come first.
    if (isNew) place->second.setFieldNames({m_schema.name, m_schema.columns.subspan(1)});
    return place->second;
}

dbDataSet* dbMIndexDataset::findGroup(unsigned firstKey) {
    const auto found = m_groups.find(firstKey);
    return found != m_groups.end() ? &found->second : nullptr;
}
