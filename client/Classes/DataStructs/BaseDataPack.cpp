/*
 * Moves a table's shared cursor to the view's own record before each read or write, so that
 * several views of one table can be used in turn.
 */
#include "client/Classes/DataStructs/BaseDataPack.h"

void BaseDataPack::setDataSet(dbDataSet* table) {
    // The same id in another table is another record, so the next `setID` must call `dataToClass`
    // again.
    if (table != m_table) m_selected = false;
    m_table = table;
}

bool BaseDataPack::setID(unsigned id) {
    const bool wasSelected = m_selected && m_id == id;
    m_id = id;
    m_selected = m_table && m_table->locate(id);
    if (m_selected && !wasSelected) dataToClass();
    return m_selected;
}

unsigned BaseDataPack::getDataParam(ColumnIndex column) const {
    return m_table ? positioned()->getFieldByIndexAsUInt(column) : 0;
}

std::string BaseDataPack::getStrParam(ColumnIndex column) const {
    return m_table ? positioned()->getFieldByIndexAsStr(column) : "";
}

void BaseDataPack::setDataParam(ColumnIndex column, unsigned value) {
    if (m_table) positioned()->setFieldByIndexAsUInt(column, value);
}

void BaseDataPack::setStrParam(ColumnIndex column, std::string value) {
    if (m_table) positioned()->setFieldByIndexAsStr(column, std::move(value));
}

dbDataSet* BaseDataPack::positioned() const {
    // A view that was never given an id works on the record where the cursor stands.
    if (m_id) m_table->locate(*m_id);
    return m_table;
}
