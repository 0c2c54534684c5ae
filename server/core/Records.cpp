/*
 * Keeps one owner's records in memory and moves them from and to the database. Lookups go through
 * loaded(), which reads a table whole the first time it is asked for and then serves it from
 * m_tables. Changes stay in the records until save() writes those that are marked, whereas erase()
 * deletes the stored row at once. Fields are stored as JSON by column name, which lets a table
 * gain columns without touching the stored rows.
 */
#include "server/core/Records.h"

#include <ranges>
#include <stdexcept>

#include <json/json.h>

#include "server/core/Calendar.h"
#include "server/core/Text.h"
#include "server/core/World.h"

namespace server {
namespace {

/// The day under which a table's records are filed; 0 for those that last.
Int dayFor(const Table& table, const World& world) {
    return table.daily ? dayOf(world.now()) : 0;
}

}  // namespace

Record& Records::record(const Table& table, Int key) {
    Loaded& all = loaded(table);
    // A record that exists is left as it is; a new one starts from the defaults.
    const auto [found, isNew] = all.records.try_emplace(key, table, key, Row{all.columns, all.defaults});
    Record& record = found->second;
    if (isNew) {
        const auto& names = all.columns->names;
        if (record.has("role_id")) record.set("role_id", m_owner);
        if (table.twoKeys) record.set(names[0], m_owner);
        // Written last, so that the key wins where role_id is also the first column. A mail made
        // with key 50 gets the owner in receiver_id and 50 in time. These writes also mark the
        // record as changed, so save() stores it even if nothing else is set.
        record.set(names[table.twoKeys ? 1 : 0], key);
    }
    return record;
}

Record& Records::record(const Table& table, Int key, Error ifMissing) {
    Record* found = find(table, key);
    require(found, ifMissing);
    return *found;
}

Record* Records::find(const Table& table, Int key) {
    auto& records = loaded(table).records;
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

std::vector<Record*> Records::records(const Table& table) {
    std::vector<Record*> all;
    for (auto& [key, record] : loaded(table).records) all.push_back(&record);
    return all;
}

void Records::erase(const Table& table, Int key) {
    loaded(table).records.erase(key);
    m_world.database().run("DELETE FROM record WHERE owner = ? AND kind = ? AND key = ?", {m_owner, table.name, key});
}

void Records::keepLast(const Table& table, std::size_t count) {
    // A reference to the map that erase() shrinks, so the size and the smallest key are up to date
    // in each round.
    const auto& records = loaded(table).records;
    while (records.size() > count) erase(table, records.begin()->first);
}

Records::Loaded& Records::loaded(const Table& table) {
    if (const auto found = m_tables.find(table.name); found != m_tables.end()) {
        // The name alone finds the table, so a second declaration with other columns must not
        // share its records.
        if (found->second.declaration == table.columns) return found->second;
        throw std::logic_error{"two tables are called " + std::string{table.name}};
    }

    Loaded& all = m_tables[table.name];
    auto columns = std::make_shared<Columns>(Columns{.table = std::string{table.name}});
    for (const auto word : std::views::split(table.columns, ' ')) {
        const std::string_view column{word.begin(), word.end()};
        const auto equals = column.find('=');
        columns->names.emplace_back(column.substr(0, equals));
        // "cost=10" gives 10, "note=" an empty text and "draws" 0.
        all.defaults.emplace_back(equals == column.npos ? "0" : column.substr(equals + 1));
    }
    all.declaration = table.columns;
    all.columns = columns;

    const auto saved = m_world.database().run("SELECT key, fields FROM record WHERE owner = ? AND kind = ? AND day = ?",
                                              {m_owner, table.name, dayFor(table, m_world)});
    for (const Row& row : saved) {
        const Json::Value fields = parseJson(row.text("fields"));
        std::vector<std::string> texts = all.defaults;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A column that the stored row lacks keeps its default.
            if (const Json::Value& field = fields[columns->names[i]]; field.isString()) texts[i] = field.asString();
        }
        all.records.try_emplace(row["key"], table, row["key"], Row{columns, std::move(texts)});
    }
    return all;
}

void Records::save() {
    for (const auto& [name, all] : m_tables) {
        for (const auto& [key, record] : all.records) {
            if (!record.m_changed) continue;
            Json::Value fields;
            for (std::size_t i = 0; const std::string& text : record.texts()) fields[all.columns->names[i++]] = text;
            m_world.database().run("REPLACE INTO record (owner, kind, key, day, fields) VALUES (?, ?, ?, ?, ?)",
                                   {m_owner, name, key, dayFor(record.table(), m_world), jsonText(fields)});
        }
    }
}

}  // namespace server
