/*
 * Builds the select text of a table: one key and columns a, b of t give "select a , b from t order
 * by a".
 */
#include "client/Classes/Common/Database/TableSchema.h"

std::string TableSchema::query() const {
    std::string text = "select ";
    for (const char* column : columns) text.append(column).append(column == columns.back() ? " from " : " , ");
    text.append(name).append(" order by ").append(columns[0]);
    if (keyCount > 1) text.append("  , ").append(columns[1]);
    return text;
}
