#include "server/core/World.h"

#include <cstdio>
#include <stdexcept>

#include <sys/file.h>

#include "server/core/Role.h"

namespace server {
namespace {

// The owner of a record is a role or a game server, so the ids of roles start well above those of servers.
constexpr Int kFirstRoleId = 10001;
// Above 9999999, the catalogue's placeholder.
constexpr Int kFirstId = 10000001;

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS secret (hash TEXT UNIQUE, kind INTEGER, account TEXT, server INTEGER) STRICT",
    "CREATE TABLE IF NOT EXISTS login (account TEXT, server INTEGER, time INTEGER, UNIQUE (account, server)) STRICT",
    "CREATE TABLE IF NOT EXISTS role (id INTEGER PRIMARY KEY, account TEXT, server INTEGER, name TEXT,"
    " UNIQUE (account, server), UNIQUE (server, name)) STRICT",
    "CREATE TABLE IF NOT EXISTS record (owner INTEGER, kind TEXT, key INTEGER, day INTEGER, fields TEXT,"
    " PRIMARY KEY (owner, kind, key)) STRICT",
    "CREATE TABLE IF NOT EXISTS sequence (id INTEGER PRIMARY KEY, last INTEGER) STRICT",
};

}  // namespace

Database World::openState(const std::filesystem::path& directory, bool syncToDisk) {
    std::filesystem::create_directories(directory);
    // SQLite does not wait for another process while it switches a new file to its write-ahead log.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock{std::fopen(directory.c_str(), "re"), std::fclose};
    if (lock) flock(fileno(lock.get()), LOCK_EX);

    const std::filesystem::path file = directory / "server.db";
    try {
        Database database{file, Database::Mode::Write};
        database.run(syncToDisk ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
        database.run("PRAGMA journal_mode = WAL");
        for (const char* statement : kSchema) database.run(statement);
        return database;
    } catch (const Database::Failure& failure) {
        // The roles are in there, so it is left as it is for the player to look into.
        throw std::runtime_error{"Cannot use " + file.string() + " (" + failure.reason() +
                                 "): move it aside, or choose another folder with --data-dir."};
    }
}

// Taking the write lock at once keeps a second process from changing what this request has read.
World::World(Surroundings surroundings) : m_surroundings{std::move(surroundings)} {
    database().run("BEGIN IMMEDIATE");
}

World::~World() {
    if (database().inTransaction()) database().run("ROLLBACK");
}

void World::commit() {
    for (auto& [id, role] : m_roles) role->save();
    for (auto& [id, realm] : m_realms) realm.save();
    database().run("COMMIT");
}

Int World::nextId() {
    return database()
        .run("INSERT INTO sequence VALUES (1, ?) ON CONFLICT DO UPDATE SET last = last + 1 RETURNING last", {kFirstId})
        .front()["last"];
}

Role& World::role(Int id, Error ifMissing) {
    if (!m_roles.contains(id)) {
        const auto rows = database().run("SELECT server FROM role WHERE id = ?", {id});
        require(!rows.empty(), ifMissing);
        m_roles[id] = std::make_unique<Role>(*this, id, rows.front()["server"]);
    }
    return *m_roles[id];
}

Role* World::findRole(const std::string& account, Int server) {
    const auto rows = database().run("SELECT id FROM role WHERE account = ? AND server = ?", {account, server});
    return rows.empty() ? nullptr : &role(rows.front()["id"]);
}

std::vector<Role*> World::roles(Int server) {
    std::vector<Role*> all;
    for (const Row& row : database().run("SELECT id FROM role WHERE server = ? ORDER BY id", {server})) {
        all.push_back(&role(row["id"]));
    }
    return all;
}

bool World::isNameTaken(Int server, const std::string& name) {
    return !database().run("SELECT id FROM role WHERE server = ? AND name = ?", {server, name}).empty();
}

Role& World::addRole(const std::string& account, Int server, const std::string& name) {
    const auto rows = database().run("INSERT INTO role SELECT ifnull(max(id) + 1, ?), ?, ?, ? FROM role RETURNING id",
                                     {kFirstRoleId, account, server, name});
    Role& added = role(rows.front()["id"]);
    added.info().setText("role_name", name);
    return added;
}

Records& World::realm(Int server) {
    return m_realms.try_emplace(server, *this, server).first->second;
}

}  // namespace server
