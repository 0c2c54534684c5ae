#pragma once

#include <filesystem>
#include <map>
#include <span>

#include "server/core/Database.h"
#include "server/core/Error.h"
#include "server/core/Row.h"

namespace server {

/// The static tables of kel.db, each read at its first use and kept. The keys are a table's first columns.
class GameData {
public:
    explicit GameData(const std::filesystem::path& file);

    /// In the order of their keys.
    std::span<const Row> rows(std::string_view table) const;
    /// Those that share a first key.
    std::span<const Row> rows(std::string_view table, Int key) const;

    const Row* find(std::string_view table, Int key) const;
    const Row* find(std::string_view table, Int key, Int secondKey) const;

    /// Refuses the request when there is no such row.
    const Row& row(std::string_view table, Int key, Error ifMissing = Error::NoData) const;
    const Row& row(std::string_view table, Int key, Int secondKey, Error ifMissing = Error::NoData) const;

private:
    mutable Database m_database;
    mutable std::map<std::string, std::vector<Row>, std::less<>> m_tables;
};

}  // namespace server
