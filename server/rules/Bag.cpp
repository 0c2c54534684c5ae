/*
 * Keeps a role's items as one total per id and derives the cells from those totals whenever they
 * are needed. `giveItem` and `takeItem` change the totals, and the first also checks the capacity
 * in cells. A piece of equipment is held under its instance id with a limit of one per cell, and
 * its catalogue row is found through its equipment record.
 */
#include "server/rules/Bag.h"

#include <algorithm>
#include <ranges>

#include "server/core/Text.h"
#include "server/rules/Equipment.h"

namespace server {
namespace {

// Cells are not kept: the client fills one cell of an item before it opens the next, so they follow from the totals.
constexpr Table kBagItems{.name = "bag_items", .columns = "id count"};
constexpr Table kBag{.name = "bag", .columns = "role_id capacity=50"};

// Instance ids must lie above this, or a piece would be taken for a catalogue item.
constexpr Int kLastCatalogueId = 99999;

Int stackLimit(Role& role, Int id) {
    // An "overlay" below 1 counts as 1, which keeps `cellsFor` from dividing by zero.
    return isInstance(id) ? 1 : std::max<Int>(itemInfo(role, id)["overlay"], 1);
}

Int cellsFor(Role& role, Int id, Int count) {
    const Int limit = stackLimit(role, id);
    // Rounds up: 100 items with a limit of 99 take 198 / 99 = 2 cells, and none take 0.
    return (count + limit - 1) / limit;
}

}  // namespace

std::string itemList(const Items& items) {
    std::vector<Int> numbers;
    for (const Item& item : items) numbers.insert(numbers.end(), {item.id, item.count});
    return listText(numbers);
}

Items itemsOf(const std::vector<Int>& list) {
    require(list.size() % 2 == 0, Error::BadParameter);
    Items items;
    for (std::size_t i = 0; i < list.size(); i += 2) items.push_back({list[i], list[i + 1]});
    return items;
}

Items itemsOf(const Row& row, std::string_view idStem, std::string_view countStem) {
    Items items;
    for (Int n = 1; n == 1 || row.has(numbered(idStem, n)); ++n) {
        const Item item{row[numbered(idStem, n)], row[numbered(countStem, n)]};
        // An empty pair is skipped but does not end the list; the first missing column does.
        if (item.id != 0 && item.count != 0) items.push_back(item);
    }
    return items;
}

bool isInstance(Int id) {
    return id > kLastCatalogueId;
}

const Row& itemInfo(Role& role, Int id, Error ifMissing) {
    return role.data().row("items_info", isInstance(id) ? equipment(role, id, ifMissing)["equip_id"] : id, ifMissing);
}

Items bagCells(Role& role) {
    Items cells;
    for (const Record* held : role.records(kBagItems)) {
        const Int limit = stackLimit(role, held->key());
        // A total of 250 with a limit of 99 becomes cells of 99, 99 and 52.
        for (Int left = (*held)["count"]; left > 0; left -= limit)
            cells.push_back({held->key(), std::min(left, limit)});
    }
    std::ranges::sort(cells, std::greater{});
    return cells;
}

Int bagCapacity(Role& role) {
    return role.record(kBag)["capacity"];
}

void setBagCapacity(Role& role, Int cells) {
    require(cells <= kMaxBagCells, Error::OutOfRange);
    role.record(kBag).set("capacity", cells);
}

Int itemCount(Role& role, Int id) {
    const Record* held = role.find(kBagItems, id);
    return held ? (*held)["count"] : 0;
}

void giveItem(Role& role, Int id, Int count) {
    require(count >= 0, Error::BadParameter);
    if (count == 0) return;
    const Int held = itemCount(role, id);
    // Filling up an open cell works even in a full bag: with 90 held and a limit of 99, 9 more
    // need no cell and 10 more need one.
    const Int newCells = cellsFor(role, id, held + count) - cellsFor(role, id, held);
    require(newCells == 0 || std::ssize(bagCells(role)) + newCells <= bagCapacity(role), Error::BagFull);
    role.record(kBagItems, id).add("count", count);
}

void takeItem(Role& role, Int id, Int count, Error ifShort) {
    require(count >= 0, Error::BadParameter);
    require(itemCount(role, id) >= count, ifShort);
    // Erasing at zero keeps empty totals out of the table, including the one that taking 0 of an
    // absent item would leave.
    if (role.record(kBagItems, id).add("count", -count) == 0) role.erase(kBagItems, id);
}

}  // namespace server
