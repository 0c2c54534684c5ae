#pragma once

// The world: its chapters, their stage maps, who stands on a map and what it drops. Whatever does not exist gives 0 or
// "", unless it says otherwise.

#include <string>

#include "client/Classes/DataStructs/GameConstants.h"

/// The chapter's stages in their order, as "id,id".
std::string g_getChapterMapIds(int chapterId);
std::string g_getChapterName(int chapterId);
std::string g_getChapterPic(int chapterId);
std::string g_getChapterButtonPic(int chapterId);
/// The first chapter that lists the map.
int g_getChapterIdFromSys(int mapId);

std::string g_getChapterEliteMapIds(int chapterId);
std::string g_getChapterEliteName(int chapterId);
std::string g_getChapterElitePic(int chapterId);
std::string g_getChapterEliteButtonPic(int chapterId);
int g_getChapterEliteIdFromSys(int mapId);

std::string g_getMapName(int mapId);
std::string g_getMapBG(int mapId);
std::string g_getMapBGMini(int mapId);
/// The items that a stage may give, as "id,id".
std::string g_getInstanceRewards(int mapId);
/// 1 for a map that does not exist.
int g_getMapType(int mapId);

/// The smallest NPC id on the map, which on a stage is its enemy.
int g_getNpcIdFromMapObj(int mapId);
/// The first map on which the NPC stands.
int g_getMapId(int npcId);

/// A map drops two amounts of money, in slots 1 and 2.
inline constexpr int kMapDropSlots = 2;
EMONEY g_getDropTypeFromMapDrop(int slot, int mapId);
int g_get_shuzhi_FromMapDrop(int slot, int mapId);
/// The id of the map's drop package.
int g_getDropFemaleBagIdFromMapDrop(int mapId);
