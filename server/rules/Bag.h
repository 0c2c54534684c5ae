#pragma once

#include "server/core/Role.h"

namespace server {

/// So many of a catalogue item, or one piece of equipment by its instance id.
struct Item {
    Int id = 0;
    Int count = 1;

    auto operator<=>(const Item&) const = default;
};
using Items = std::vector<Item>;

constexpr Int kBagPageCells = 25;
constexpr Int kMaxBagCells = 5 * kBagPageCells;

/// "id,count,id,count"
std::string itemList(const Items& items);
/// The pairs of such a list; an odd one is a bad parameter.
Items itemsOf(const std::vector<Int>& list);
/// The pairs of the columns "item_id_1", "item_num_1" and so on, without the empty ones.
Items itemsOf(const Row& row, std::string_view idStem = "item_id_", std::string_view countStem = "item_num_");

/// Whether the id names a piece of equipment that somebody owns, and not a row of the catalogue.
bool isInstance(Int id);
/// The `items_info` row of a catalogue id, or of one of the role's instances.
const Row& itemInfo(Role& role, Int id, Error ifMissing = Error::NoItem);

/// As the client sorts them: by falling id, the fuller cell first. Worn pieces are not in the bag.
Items bagCells(Role& role);
Int bagCapacity(Role& role);
void setBagCapacity(Role& role, Int cells);
Int itemCount(Role& role, Int id);

/// Puts the id into the bag as it is, or refuses when the cells do not suffice. Rewards go through `grant`.
void giveItem(Role& role, Int id, Int count = 1);
/// An instance leaves the bag but stays the role's; see `destroyEquipment`.
void takeItem(Role& role, Int id, Int count = 1, Error ifShort = Error::LackItems);

}  // namespace server
