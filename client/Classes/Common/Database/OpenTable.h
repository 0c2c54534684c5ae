#pragma once

#include "client/Classes/Common/Database/Database.h"
#include "client/Classes/Common/Database/dbMIndexDataset.h"

enum class TableSource { Database, Server };

/// What an accessor keeps from its first call to the end of the process: its table, bound and loaded.
template <class Table>
struct OpenTable {
    OpenTable(const TableSchema& schema, TableSource source) {
        table.setFieldNames(schema);
        if (source == TableSource::Server) return;

        if constexpr (std::same_as<Table, dbDataSet>) {
            database()->provideDataset(&table);
            table.begin();
        } else {
            database()->provideMIndexDataset(&table);
            table.beginMI();
        }
    }

    Table table;
};
