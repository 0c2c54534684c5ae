#pragma once

#include <map>
#include <string>

#include "client/Classes/DataStructs/ItemData.h"
#include "engine/core/Object.h"

/// One cell of the bag. The bag holds it; a screen that keeps a cell past a change of the bag holds a `Ref` too.
struct BgData : engine::Object {
    enum class Kind { Item, Equipment, Other };

    BgData(int id, int itemCount) : itemId{id}, count{itemCount} {}

    /// Settles what the id means: a catalogue item whenever it is one, else an instance of that kind. Then copies the
    /// item's level, quality and price, and gives the price.
    int setDataType(Kind instanceKind);
    /// Takes as much of `amount` as the item's stack allows and gives the rest; 0 when the cell holds another item.
    int fullSysItemsInOneCell(int id, int amount);

    /// By which the server knows the cell's content.
    int id() const { return externId != 0 ? externId : itemId; }
    int getItemInfoInt(ItemsInfoColumn column) const { return itemGetDataParam(itemId, column); }
    std::string getItemInfoStr(ItemsInfoColumn column) const { return itemGetDataStr(itemId, column); }
    std::string getItemTypeStr(ItemTypeColumn column) const;

    /// The catalogue id, also of an instance.
    int itemId;
    int count;
    int requiredLevel = 0;
    int quality = 0;
    /// The key of `equipment_u`; 0 for a plain item.
    int externId = 0;
    int sellPrice = 0;
    Kind kind = Kind::Item;
};

/// Higher ids first, then fuller cells.
bool graterItemData(const BgData& a, const BgData& b);
/// Higher required levels first, then higher qualities.
bool graterEquipData(const BgData& a, const BgData& b);

/// Empty cells that stand for an item outside the bag, such as an inlaid gem. They live as long as the process.
class CBgDataMap {
public:
    static CBgDataMap* instance();

    BgData* getDataById(int itemId);

private:
    std::map<int, engine::Ref<BgData>> m_cells;
};
