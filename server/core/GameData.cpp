/*
 * Loads static tables whole from a read-only database and searches them in memory. Every lookup
 * goes through the first `rows`, which fills the cache; `find` gives null for a missing row, where
 * `row` refuses the request. Map entries do not move, so spans and pointers stay valid as long as
 * this object. The `const` methods change the cache, so calls from several threads need a lock
 * outside.
 */
#include "server/core/GameData.h"

#include <algorithm>

namespace server {

GameData::GameData(const std::filesystem::path& file) : m_database{file, Database::Mode::Read} {}

std::span<const Row> GameData::rows(std::string_view table) const {
    auto found = m_tables.find(table);
    if (found == m_tables.end()) {
        // The name is one of the server's own constants; SQL cannot take it as a parameter.
        const std::string name{table};
        // Sorted by the first column for the binary search on the key. The second sort column
        // means that a table needs at least two.
        found = m_tables.emplace(name, m_database.run("SELECT * FROM " + name + " ORDER BY 1, 2")).first;
    }
    return found->second;
}

std::span<const Row> GameData::rows(std::string_view table, Int key) const {
    // With first keys 1, 1, 2, 5, key 1 gives two rows and key 3 an empty span.
    return std::ranges::equal_range(rows(table), key, {}, [](const Row& row) { return row.at(0); });
}

const Row* GameData::find(std::string_view table, Int key) const {
    const auto group = rows(table, key);
    return group.empty() ? nullptr : &group.front();
}

const Row* GameData::find(std::string_view table, Int key, Int secondKey) const {
    const auto group = rows(table, key);
    const auto found = std::ranges::find(group, secondKey, [](const Row& row) { return row.at(1); });
    return found == group.end() ? nullptr : &*found;
}

const Row& GameData::row(std::string_view table, Int key, Error ifMissing) const {
    const Row* found = find(table, key);
    require(found, ifMissing);
    return *found;
}

const Row& GameData::row(std::string_view table, Int key, Int secondKey, Error ifMissing) const {
    const Row* found = find(table, key, secondKey);
    require(found, ifMissing);
    return *found;
}

}  // namespace server
