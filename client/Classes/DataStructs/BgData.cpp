/*
 * Fills bag cells from the item catalogue, stacks items in them and compares them for sorting.
 */
#include "client/Classes/DataStructs/BgData.h"

#include <algorithm>
#include <tuple>

using namespace engine;

int BgData::setDataType(Kind instanceKind) {
    if (isOriItemId(itemId)) {
        kind = Kind::Item;
    } else if (instanceKind != Kind::Item) {
        kind = instanceKind;
        // The instance id must be saved before `itemId` becomes the catalogue id, which the reads
        // below need.
        externId = itemId;
        if (kind == Kind::Equipment) itemId = numberAt(externId, EquipmentColumn::EquipId);
    }

    requiredLevel = getItemInfoInt(ItemsInfoColumn::ReqLv);
    quality = getItemInfoInt(ItemsInfoColumn::Quality);
    sellPrice = getItemInfoInt(ItemsInfoColumn::SellPrice);
    return sellPrice;
}

int BgData::fullSysItemsInOneCell(int id, int amount) {
    if (id != itemId) return 0;

    // Summed in a wider type so that it cannot overflow. With 95 in the cell, a stack of 99 and 10
    // more, the cell keeps 99 and 6 are given back. A stack size below 1 counts as 1.
    const long long total = static_cast<long long>(count) + amount;
    count = std::min<long long>(total, std::max(getItemOverLay(id), 1));
    return total - count;
}

std::string BgData::getItemTypeStr(ItemTypeColumn column) const {
    return itemGetTypeDataStr(itemTypeOf(itemId), getItemInfoInt(ItemsInfoColumn::SubType), column);
}

bool graterItemData(const BgData& a, const BgData& b) {
    return std::tie(a.itemId, a.count) > std::tie(b.itemId, b.count);
}

bool graterEquipData(const BgData& a, const BgData& b) {
    return std::tie(a.requiredLevel, a.quality) > std::tie(b.requiredLevel, b.quality);
}

CBgDataMap* CBgDataMap::instance() {
    static CBgDataMap map;
    return &map;
}

BgData* CBgDataMap::getDataById(int itemId) {
    // A reference into the map, so filling it stores the cell for later calls.
    Ref<BgData>& cell = m_cells[itemId];
    if (!cell) {
        cell = make<BgData>(itemId, 0);
        cell->setDataType(BgData::Kind::Item);
    }
    return cell.get();
}
