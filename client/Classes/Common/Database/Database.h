#pragma once

#include <memory>

class dbDataSet;
class dbMIndexDataset;
struct sqlite3;

/// The connection to kel.db in the writable directory, which is only ever read. When that file is missing or is not
/// the game's, there is no connection and every table loads empty.
class Database {
public:
    /// Opens the file and checks it; true when it is usable.
    bool init();
    bool createIfNeeded();
    bool executeCommand(const char* sql);
    /// Drops the connection; the file stays.
    void closeAndRemove();

    void provideDataset(dbDataSet* table);
    void provideMIndexDataset(dbMIndexDataset* table);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    bool open(const char* path);

    std::unique_ptr<sqlite3, Closer> m_connection;
};

/// The process's database, opened by the first call. Never null.
Database* database();
