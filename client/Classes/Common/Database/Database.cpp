/*
 * Opens the SQLite file and copies whole tables from it into memory. The first call of database()
 * runs init, which opens the file and probes one table, and drops the connection if either step
 * fails. The two provide functions then run the schema's query through a Scan and file its rows
 * under their keys. The values are copied as texts, so a loaded table does not depend on the
 * connection. Without a connection the Scan has no statement, and its loop ends before the first
 * row.
 */
#include "client/Classes/Common/Database/Database.h"

#include <filesystem>

#include <sqlite3.h>

#include "client/Classes/Common/Database/dbMIndexDataset.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Files.h"

using namespace engine;

namespace {

constexpr const char* kFileName = "kel.db";

/// The rows of one table. A statement that cannot be prepared has none.
class Scan {
public:
    Scan(sqlite3* connection, const TableSchema& schema) : m_columnCount(schema.columns.size()) {
        sqlite3_stmt* statement = nullptr;
        if (connection) sqlite3_prepare_v2(connection, schema.query().c_str(), -1, &statement, nullptr);
        m_statement.reset(statement);
    }

    explicit operator bool() const { return m_statement != nullptr; }
    bool next() { return m_statement && sqlite3_step(m_statement.get()) == SQLITE_ROW; }

    // SQL NULL reads as "". The pointer belongs to the statement and lasts only until the next
    // step, so it must be copied before next() is called again.
    const char* text(int column) const {
        const auto* value = sqlite3_column_text(m_statement.get(), column);
        return value ? reinterpret_cast<const char*>(value) : "";
    }

    Record recordFrom(int firstColumn) const {
        std::vector<std::string> values;
        values.reserve(m_columnCount - firstColumn);
        for (int column = firstColumn; column < m_columnCount; ++column) values.emplace_back(text(column));
        return Record{std::move(values)};
    }

private:
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> m_statement{nullptr, sqlite3_finalize};
    int m_columnCount;
};

}  // namespace

Database* database() {
    static Database s_instance = [] {
        Database opened;
        opened.init();
        return opened;
    }();
    return &s_instance;
}

bool Database::init() {
    // An empty new database opens without error, so only the query shows whether the game's tables
    // are there. It passes even when items_info has no rows.
    if (!createIfNeeded() || !executeCommand("select count(*) from items_info")) closeAndRemove();
    return m_connection != nullptr;
}

bool Database::createIfNeeded() {
    const std::string path = files::writableDirectory() + kFileName;
    std::error_code ignored;
    // Asked before opening, because sqlite3_open creates a missing file and the answer would then
    // be true regardless.
    const bool existed = std::filesystem::exists(path, ignored);
    if (!open(path.c_str()) && !open(kFileName)) return false;

    KEL_LOG("sqlite open : ok");
    const bool sortsInMemory = executeCommand("PRAGMA temp_store = MEMORY");
    return existed || sortsInMemory;
}

bool Database::executeCommand(const char* sql) {
    // With no callback the result rows are discarded; only success or failure comes back.
    return m_connection && sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Database::closeAndRemove() {
    m_connection.reset();
}

void Database::provideDataset(dbDataSet* table) {
    for (Scan scan{m_connection.get(), table->schema()}; scan.next();) {
        Record record = scan.recordFrom(0);
        const unsigned id = KelUtilities::StringToInt(record.text(0));
        table->insert(id, std::move(record));
    }
}

void Database::provideMIndexDataset(dbMIndexDataset* table) {
    Scan scan{m_connection.get(), table->schema()};
    if (!scan) return;

    while (scan.next()) {
        // The first key is left out of the record, so the second key is its value 0. A row 5, 2,
        // 30 becomes the record "2", "30" under key 2 of group 5.
        Record record = scan.recordFrom(1);
        const unsigned secondKey = record.number(0);
        table->group(KelUtilities::StringToUInt(scan.text(0))).insert(secondKey, std::move(record));
    }
    // A table without rows still has one group, and an empty one.
    if (table->groups().empty()) table->group(0);
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

bool Database::open(const char* path) {
    KEL_LOG("sqlite open : %s", path);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path, &connection);
    // SQLite can hand back a handle even when opening fails, and that handle must be closed too.
    // Taking it before the result is checked ensures this, and also closes the handle of an
    // earlier attempt.
    m_connection.reset(connection);
    if (result != SQLITE_OK) KEL_LOG("sqlite open error %d:", result);
    return result == SQLITE_OK;
}
