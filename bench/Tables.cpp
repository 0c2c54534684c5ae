#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "client/Classes/Common/Database/Database.h"
#include "client/Classes/Common/Database/dbMIndexDataset.h"
#include "engine/core/Files.h"

using namespace engine;

namespace {

/// Opens kel.db, loads every table as its accessor would, and frees them again.
void tables(benchmark::State& state) {
    // The database is only ever read, so the packaged file can stand in for the installed one. The copy is needed: a
    // reference would follow the directory that is set in its place.
    const std::string writable = files::writableDirectory();  // NOLINT(performance-unnecessary-copy-initialization)
    files::setWritableDirectory(files::assetDirectory());

    for (auto _ : state) {
        Database source;
        if (!source.init()) {
            state.SkipWithError("kel.db is not usable");
            break;
        }
        for (const TableSchema& schema : storedTables()) {
            if (schema.keyCount == 1) {
                dbDataSet table;
                table.setFieldNames(schema);
                source.provideDataset(&table);
            } else {
                dbMIndexDataset table;
                table.setFieldNames(schema);
                source.provideMIndexDataset(&table);
            }
        }
    }
    files::setWritableDirectory(writable);
}
BENCHMARK(tables)->Unit(benchmark::kMillisecond);

/// Reads the same cells and keeps none.
void tables_floor(benchmark::State& state) {
    const std::string path = files::assetDirectory() + "kel.db";
    for (auto _ : state) {
        sqlite3* connection = nullptr;
        sqlite3_open(path.c_str(), &connection);
        for (const TableSchema& schema : storedTables()) {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(connection, schema.query().c_str(), -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int i = 0; i < std::ssize(schema.columns); ++i)
                    benchmark::DoNotOptimize(sqlite3_column_text(rows, i));
            }
            sqlite3_finalize(rows);
        }
        sqlite3_close(connection);
    }
}
BENCHMARK(tables_floor)->Unit(benchmark::kMillisecond);

}  // namespace
