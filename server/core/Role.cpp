/*
 * Gathers the wire texts of the role's records table by table; a table without records gets an
 * empty entry.
 */
#include "server/core/Role.h"

namespace server {

Role::Snapshot Role::snapshot() {
    Snapshot tables;
    for (const Table* table : kRoleTables) {
        auto& rows = tables[std::string{table->name}];
        for (const Record* record : records(*table)) rows[record->key()] = record->wireTexts();
    }
    return tables;
}

}  // namespace server
