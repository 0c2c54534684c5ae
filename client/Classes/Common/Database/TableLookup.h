#pragma once

// What the lookup functions of the data model share.

#include <algorithm>
#include <functional>

#include "client/Classes/Common/Database/Tables.h"
#include "client/KelData/KelUtilities/KelLog.h"

/// As `rowAt`, but a missing row is logged with the pattern, which takes the id as "%d".
template <OneKeyColumn Column>
Row<Column> rowOrLog(int id, const char* pattern, std::source_location where = std::source_location::current()) {
    const Row<Column> row = rowAt<Column>(id);
    if (!row) KelUtilities::logEntry(engine::format(pattern, id), where);
    return row;
}

/// The numbers in a run of columns that are not 0, in their order: the ids in a row's sites.
template <TableColumn Column>
std::vector<int> nonZeroNumbers(Row<Column> row, Column first, Column last) {
    std::vector<int> numbers;
    for (Column column = first; column <= last; column = column + 1) {
        if (const int number = row.number(column)) numbers.push_back(number);
    }
    return numbers;
}

inline bool rewindTable(dbDataSet* table) {
    return table->begin();
}
inline bool rewindTable(dbMIndexDataset* table) {
    return table->beginMI();
}

/// Loads the tables of those columns and puts their cursors at the start; true when none of them is empty.
template <TableColumn... Columns>
bool openTables() {
    const bool filled[] = {rewindTable(tableOf(Columns{}))...};
    return std::ranges::all_of(filled, std::identity{});
}
