/*
 * Turns the table rows of one map into plain MapObject values, keeping the order of the rows; a
 * map without rows gives an empty list.
 */
#include "client/Classes/Scenes/MainScene/MapObject.h"

#include "client/Classes/Common/Database/Tables.h"

namespace {

constexpr unsigned kVisibleForTask = 1;

}  // namespace

std::vector<MapObject> mapObjectsOf(int mapId) {
    std::vector<MapObject> objects;
    for (const auto row : rowsOf<MapObjColumn>(mapId)) {
        const int npcId = row.number(MapObjColumn::NpcId);
        // The role's own figure is let through by its id, because that id stands for the player
        // and need not have a row among the NPCs.
        if (npcId != MapObject::kRole && !rowAt<NpcInfoColumn>(npcId)) continue;
        objects.push_back({.npcId = npcId,
                           .type = row.as<MapObject::Type>(MapObjColumn::NpcType),
                           .position = {row.as<int>(MapObjColumn::NpcPosX), row.as<int>(MapObjColumn::NpcPosY)},
                           .taskOnly = row.number(MapObjColumn::NpcVisible) == kVisibleForTask});
    }
    return objects;
}
