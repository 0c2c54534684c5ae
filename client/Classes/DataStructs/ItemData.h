#pragma once

// The catalogue of items, and lists of items. A missing item is logged and gives 0 or "".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/GameConstants.h"

/// The values of `item_type` that the client tells apart.
enum class ItemType { Equipment = 1, Material = 6, Gem = 8 };

/// The `sub_type` of the materials that splitting equipment yields.
inline constexpr int kSplitMaterialSubType = 7;

/// An item's `expend` text: up to six numbers, 0 where it has fewer.
struct itemExpend {
    struct Bonus {
        int attribute;
        int value;
    };

    void reparseAttributes(std::string_view text);

    /// The job that a piece of equipment is bound to; 0 for any.
    int job() const { return values[0]; }
    EquipSite site() const { return static_cast<EquipSite>(values[1]); }
    /// Equipment has the first of them, with an attribute id; a gem has both, with ids of `attri_combine`.
    std::array<Bonus, 2> bonuses() const { return {{{values[2], values[3]}, {values[4], values[5]}}}; }

    std::array<int, 6> values{};
    int m_expend_num = 0;
};

struct ItemCount {
    int id = 0;
    int num = 0;

    bool operator==(const ItemCount&) const = default;
};

/// A list of items, as read from "id,n,id,n". An odd last field is ignored.
class itemNumReparse {
public:
    itemNumReparse() = default;
    explicit itemNumReparse(std::string_view text) { reparseAttributes(text); }
    explicit itemNumReparse(std::vector<ItemCount> items) : m_items{std::move(items)} {}

    /// Appends to the list.
    void reparseAttributes(std::string_view text);

    const std::vector<ItemCount>& items() const { return m_items; }
    int size() const { return m_items.size(); }
    ItemCount getItemNum(int index) const;
    /// Summed over every mention of the item.
    int getItemNumById(int itemId) const;

private:
    std::vector<ItemCount> m_items;
};

bool initSysItemData();

/// True for a kind of the catalogue, false for a piece of equipment that a player owns.
bool isOriItemId(int id);
unsigned itemGetDataParam(int itemId, ItemsInfoColumn column);
std::string itemGetDataStr(int itemId, ItemsInfoColumn column);
/// Nothing for an item without an `expend` text.
std::optional<itemExpend> itemGetDataParam(int itemId);
/// The same with all values 0 for such an item.
itemExpend itemExpendOf(int itemId);
ItemType itemTypeOf(int itemId);
/// How many fit in one cell of the bag.
int getItemOverLay(int itemId);

std::string itemGetTypeDataStr(ItemType type, int subType, ItemTypeColumn column);
/// The first such item, or 0.
int getItemIdByTypeAndQuality(ItemType type, int subType, int quality);
