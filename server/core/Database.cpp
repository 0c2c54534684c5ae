/*
 * Runs SQL on one SQLite connection and hands the rows back as text. `run` takes a statement from
 * the cache or prepares it, binds the parameters, steps to the end and copies each row, so the
 * rows outlive the statement's next use. Errors in opening, preparing and stepping go to `fail`,
 * which reads the reason from the connection.
 */
#include "server/core/Database.h"

#include <sqlite3.h>

namespace server {
namespace {

// How long another process may hold the file. Shorter than the client's time-out, after which it asks again.
constexpr int kBusyMilliseconds = 2500;

void bindParameter(sqlite3_stmt& statement, int index, Int number) {
    sqlite3_bind_int64(&statement, index, number);
}

void bindParameter(sqlite3_stmt& statement, int index, std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
    // text. `SQLITE_STATIC` makes no copy, so the text must live until the stepping is over; `run`
    // does both in one call.
    sqlite3_bind_text64(&statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::shared_ptr<const Columns> columnsOf(sqlite3_stmt& statement) {
    auto columns = std::make_shared<Columns>();
    columns->table = sqlite3_sql(&statement);
    for (int i = 0; i < sqlite3_column_count(&statement); ++i) {
        columns->names.emplace_back(sqlite3_column_name(&statement, i));
    }
    return columns;
}

std::vector<std::string> textsOf(sqlite3_stmt& statement) {
    std::vector<std::string> texts(sqlite3_column_count(&statement));
    for (int i = 0; i < std::ssize(texts); ++i) {
        if (const auto* text = sqlite3_column_text(&statement, i)) {
            // The length is asked after the text, so it counts the bytes of the UTF-8 form. A NULL
            // column has no text and stays an empty string.
            texts[i].assign(text, text + sqlite3_column_bytes(&statement, i));
        }
    }
    return texts;
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const {
    // SQLite does not close a connection that still has statements. `m_statements` is declared
    // after `m_connection`, so it is destroyed first.
    sqlite3_close(connection);
}
void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, Mode mode) {
    const int flags = mode == Mode::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // Stored before the result is checked, because a failed open usually gives a handle too:
    // `fail` reads the message from it, and it must be closed.
    m_connection.reset(connection);
    if (result != SQLITE_OK) fail(file.string());
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

std::vector<Row> Database::run(const std::string& sql, std::initializer_list<Parameter> parameters) {
    // The pointer does not own the statement: its deleter only resets it, also when a step fails,
    // so that the cached statement can run again. A reset keeps old bindings, so each call must
    // give all parameters.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{&prepared(sql), sqlite3_reset};
    for (int index = 0; const Parameter& parameter : parameters) {
        // SQLite counts parameters from 1, hence the increment before the use.
        std::visit([&](auto value) { bindParameter(*statement, ++index, value); }, parameter);
    }

    std::vector<Row> rows;
    std::shared_ptr<const Columns> columns;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (!columns) columns = columnsOf(*statement);
        rows.emplace_back(columns, textsOf(*statement));
    }
    if (result != SQLITE_DONE) fail(sql);
    return rows;
}

bool Database::inTransaction() const {
    return !sqlite3_get_autocommit(m_connection.get());
}

sqlite3_stmt& Database::prepared(const std::string& sql) {
    // The key is the whole SQL text, so changing values belong in the parameters; written into the
    // text, each would add a statement that stays until the end. A failed preparation leaves an
    // empty entry, and the next call tries again.
    auto& kept = m_statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail(sql);
        kept.reset(statement);
    }
    return *kept;
}

void Database::fail(const std::string& what) const {
    throw Failure{what, sqlite3_errmsg(m_connection.get())};
}

}  // namespace server
