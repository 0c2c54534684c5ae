#pragma once

#include <algorithm>

#include "client/Classes/DataStructs/BgData.h"
#include "client/KelData/Network/MapMethods.h"

/// How the bag uses the items of one `item_type`.
struct ItemUse {
    int itemType;
    CgiRequestMothed method;
    bool inBatches;
};

/// Null for an item that cannot be used from the bag.
inline const ItemUse* useOf(const BgData& item) {
    static constexpr ItemUse kUses[] = {
        {3, OpenBox, false},
        {12, ConvertToMoney, true},
        {15, ConvertToOther, false},
        {16, ConvertToActivityTimes, true},
    };
    const ItemUse* use = std::ranges::find(kUses, item.getItemInfoInt(ItemsInfoColumn::ItemType), &ItemUse::itemType);
    return use == std::end(kUses) ? nullptr : use;
}
