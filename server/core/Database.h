#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "server/core/Row.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One connection to an SQLite file. Every failure throws `Database::Failure`.
class Database {
public:
    enum class Mode { Read, Write };

    /// Names the statement or file, and SQLite's reason, which alone is what a player can act on.
    class Failure : public std::runtime_error {
    public:
        Failure(const std::string& what, const std::string& reason)
            : std::runtime_error{what + ": " + reason}, m_reason{reason} {}
        const std::string& reason() const { return m_reason; }

    private:
        std::string m_reason;
    };

    using Parameter = std::variant<Int, std::string_view>;

    Database(const std::filesystem::path& file, Mode mode);

    /// Runs one statement and gives its rows.
    std::vector<Row> run(const std::string& sql, std::initializer_list<Parameter> parameters = {});
    bool inTransaction() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt& prepared(const std::string& sql);
    [[noreturn]] void fail(const std::string& what) const;

    std::unique_ptr<sqlite3, Close> m_connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>> m_statements;
};

}  // namespace server
