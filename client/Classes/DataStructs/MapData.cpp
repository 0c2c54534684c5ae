/*
 * Reads chapters, maps, map residents and money drops from their tables. Most getters fetch one
 * cell by id, and normal and elite chapters have parallel getters over separate tables. The
 * reverse questions, which chapter lists a map and which map holds an NPC, have no index and are
 * answered by scanning until the first match.
 */
#include "client/Classes/DataStructs/MapData.h"

#include <algorithm>

#include "client/Classes/Common/Database/Tables.h"
#include "client/KelData/KelUtilities/Text.h"

namespace {

constexpr int kDefaultMapType = 1;

// Serves both chapter tables, since both column enums name `MapIds` and `ChapterId`.
template <class Column>
int chapterOf(int mapId) {
    for (const auto chapter : rowsOf<Column>()) {
        // Comparing parsed numbers rather than searching the text keeps map 1 from matching a list
        // such as "11,12".
        const auto maps = KelUtilities::stringSplitToInt(chapter.text(Column::MapIds), ',');
        if (std::ranges::count(maps, mapId) > 0) return chapter.number(Column::ChapterId);
    }
    return 0;
}

unsigned dropNumber(int slot, int mapId, MapDropColumn first, MapDropColumn second) {
    // Without this check any slot other than 1 would read the second drop.
    if (slot < 1 || slot > kMapDropSlots) return 0;
    return numberAt(mapId, slot == 1 ? first : second);
}

}  // namespace

std::string g_getChapterMapIds(int chapterId) {
    return textAt(chapterId, ChapterInfoColumn::MapIds);
}

std::string g_getChapterName(int chapterId) {
    return textAt(chapterId, ChapterInfoColumn::Name);
}

std::string g_getChapterPic(int chapterId) {
    return textAt(chapterId, ChapterInfoColumn::Pic);
}

std::string g_getChapterButtonPic(int chapterId) {
    return textAt(chapterId, ChapterInfoColumn::ButtonPic);
}

int g_getChapterIdFromSys(int mapId) {
    return chapterOf<ChapterInfoColumn>(mapId);
}

std::string g_getChapterEliteMapIds(int chapterId) {
    return textAt(chapterId, ChapterEliteInfoColumn::MapIds);
}

std::string g_getChapterEliteName(int chapterId) {
    return textAt(chapterId, ChapterEliteInfoColumn::Name);
}

std::string g_getChapterElitePic(int chapterId) {
    return textAt(chapterId, ChapterEliteInfoColumn::Pic);
}

std::string g_getChapterEliteButtonPic(int chapterId) {
    return textAt(chapterId, ChapterEliteInfoColumn::ButtonPic);
}

int g_getChapterEliteIdFromSys(int mapId) {
    return chapterOf<ChapterEliteInfoColumn>(mapId);
}

std::string g_getMapName(int mapId) {
    return textAt(mapId, MapInfoColumn::Name);
}

std::string g_getMapBG(int mapId) {
    return textAt(mapId, MapInfoColumn::Bg);
}

std::string g_getMapBGMini(int mapId) {
    return textAt(mapId, MapInfoColumn::BgMini);
}

std::string g_getInstanceRewards(int mapId) {
    return textAt(mapId, MapInfoColumn::InstanceRewards);
}

int g_getMapType(int mapId) {
    const auto map = rowAt<MapInfoColumn>(mapId);
    // Tests the row, not the value, so that a type of 0 in an existing map is returned as it is.
    return map ? map.as<int>(MapInfoColumn::Type) : kDefaultMapType;
}

int g_getNpcIdFromMapObj(int mapId) {
    // The rows are grouped by map, and a map without residents has an empty group, on which
    // `front` must not be called.
    const auto npcs = rowsOf<MapObjColumn>(mapId);
    return npcs.empty() ? 0 : npcs.front().number(MapObjColumn::NpcId);
}

int g_getMapId(int npcId) {
    // Walks the groups map by map and looks the NPC up by id within each; an NPC listed on several
    // maps gives the first one.
    for (auto& [mapId, npcs] : MapObjMISInstance()->groups()) {
        if (npcs.find(npcId)) return mapId;
    }
    return 0;
}

EMONEY g_getDropTypeFromMapDrop(int slot, int mapId) {
    return static_cast<EMONEY>(dropNumber(slot, mapId, MapDropColumn::DropType1, MapDropColumn::DropType2));
}

int g_get_shuzhi_FromMapDrop(int slot, int mapId) {
    return dropNumber(slot, mapId, MapDropColumn::Drop1Shuzhi, MapDropColumn::Drop2Shuzhi);
}

int g_getDropFemaleBagIdFromMapDrop(int mapId) {
    return numberAt(mapId, MapDropColumn::DropMaxId);
}
