/*
 * Compares what the client holds with the server's records, table by table and then the bag, and
 * reports each difference as a test failure without stopping. The client's tables and bags are
 * singletons that outlive a single player, which is why they can also be emptied here. Exceptions
 * are given by name and apply to a whole table, one column or the bag.
 */
#include "tests/player/Agreement.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "server/core/Role.h"
#include "server/rules/Rules.h"

namespace {

/// The tables that the client keeps up to date after the first download.
constexpr dbDataSet* (*kMirroredTables[])() = {
    role_uInstance,           equip_uInstance,
    equip_role_dressInstance, merdians_Role_Instacne,
    Partner_UInstacne,        Partner_RecordInstacne,
    animal_uInstance,         animals_uInstance,
    vip_u_Instance,           Role_Skill_ListInstance,
    Partner_Skills_uInstance, maid_u_Instance,
    taskInfoUInstance,        Activity_7DayGift_UInstacne,
};

// Starts from the server's records and looks each up by key in the client's table. Columns are
// matched by position and compared as text, as far as both sides have them. A table that is
// excepted or not in the snapshot is passed over.
void compareTable(dbDataSet& table, const server::Role::Snapshot& snapshot, const std::set<std::string>& mayDiffer) {
    const std::string name{table.schema().name};
    if (mayDiffer.contains(name) || !snapshot.contains(name)) return;

    for (const auto& [key, columns] : snapshot.at(name)) {
        const auto held = table.records().find(static_cast<unsigned>(key));
        if (held == table.records().end()) {
            ADD_FAILURE() << "The client lacks record " << key << " of " << name;
            continue;
        }
        for (unsigned index = 0; index < columns.size() && index < table.columnCount(); ++index) {
            const std::string column = name + "." + table.schema().columns[index];
            if (mayDiffer.contains(column) || held->second.text(index) == columns[index]) continue;
            ADD_FAILURE() << column << " of record " << key << ": the client holds \"" << held->second.text(index)
                          << "\", the server \"" << columns[index] << '"';
        }
    }
}

// Adds up the counts by item id, so the arrangement may differ: two cells of 5 agree with one cell
// of 10.
void compareBag(server::Role& role) {
    std::map<server::Int, server::Int> client;
    std::map<server::Int, server::Int> server;
    for (const auto& cell : BgDataManager::instance()->cells()) client[cell->id()] += cell->count;
    for (const server::Item& cell : bagCells(role)) server[cell.id] += cell.count;

    EXPECT_EQ(client, server) << "The bags differ";
    EXPECT_EQ(BgDataManager::instance()->maxCapacity(), bagCapacity(role));
}

/// The server's records without the pieces on a stage's unturned cards, which are not the player's yet.
server::Role::Snapshot ownedRecords(server::Role& role) {
    server::Role::Snapshot snapshot = role.snapshot();
    const std::vector<server::Int> worn = wornEquipment(role);
    // A piece that is neither in the bag nor worn is dropped. This changes the local snapshot and
    // leaves the role itself as it is.
    std::erase_if(snapshot[std::string{server::kEquipmentTable.name}], [&](const auto& piece) {
        return itemCount(role, piece.first) == 0 && std::ranges::count(worn, piece.first) == 0;
    });
    return snapshot;
}

}  // namespace

void expectClientAgreesWith(server::Role& role, const std::set<std::string>& mayDiffer) {
    const server::Role::Snapshot snapshot = ownedRecords(role);
    for (const auto table : kMirroredTables) compareTable(*table(), snapshot, mayDiffer);
    if (!mayDiffer.contains("bag")) compareBag(role);
}

// Deletes the first entry until none is left, since a deletion would upset a running iteration.
// The bag and the worn pieces are kept in two managers, and both are cleared along with their
// capacity and page count.
void forgetMirroredRecords() {
    for (const auto instance : kMirroredTables) {
        dbDataSet& table = *instance();
        while (table.size() > 0) table.delRecordById(table.records().begin()->first);
    }
    for (BgDataManager* bag : {BgDataManager::instance(), BgDataManager::instanceRoleDressData()}) {
        while (!bag->cells().empty()) bag->delBgData(bag->cells().front().get());
        bag->setMaxCapacity(0);
        bag->setPageCount(0);
    }
}
