#pragma once

#include <map>

#include "server/core/Error.h"
#include "server/core/Record.h"

namespace server {

class World;

/// All records of one owner, a role or a game server, for the length of one request. References to them hold until
/// they are erased or the request ends.
class Records {
public:
    Records(World& world, Int owner) : m_world{world}, m_owner{owner} {}
    Records(const Records&) = delete;

    World& world() const { return m_world; }
    Int id() const { return m_owner; }

    /// The record of a table that holds one for each owner; made when it is first asked for.
    Record& record(const Table& table) { return record(table, m_owner); }
    /// Made when it is missing, with its key and, where the table has a "role_id", its owner filled in.
    Record& record(const Table& table, Int key);
    /// Refuses the request when it is missing.
    Record& record(const Table& table, Int key, Error ifMissing);
    Record* find(const Table& table, Int key);
    /// In the order of their keys.
    std::vector<Record*> records(const Table& table);

    void erase(const Table& table, Int key);
    /// Erases the records with the smallest keys until no more than `count` are left.
    void keepLast(const Table& table, std::size_t count);

private:
    friend class World;

    struct Loaded {
        std::string_view declaration;
        std::shared_ptr<const Columns> columns;
        std::vector<std::string> defaults;
        std::map<Int, Record> records;
    };

    Loaded& loaded(const Table& table);
    void save();

    World& m_world;
    Int m_owner;
    std::map<std::string_view, Loaded> m_tables;
};

}  // namespace server
