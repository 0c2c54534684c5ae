#pragma once

#include <vector>

#include "engine/core/Geometry.h"

/// Something that stands on a town's map: a row of `map_obj`.
struct MapObject {
    enum class Type { Figure = 1, Button = 2 };

    /// In place of an NPC's id: the player's own figure.
    static constexpr int kRole = 10000;

    int npcId = 0;
    Type type = Type::Figure;
    /// In design units.
    engine::Vec2 position{};
    /// Shown only while the main task involves the NPC.
    bool taskOnly = false;
};

/// In the order of their ids, without those of NPCs that do not exist.
std::vector<MapObject> mapObjectsOf(int mapId);
