/*
 * Keeps a bag as one list of shared cells and derives two filtered lists from it. Amounts come in
 * and go out by id: a catalogue id (`isOriItemId`) is spread over stacks, while an instance id
 * stands for one cell. The derived lists refer to the same cells and are rebuilt only by
 * `sortEquipData` and the four-argument `sortBgData`. A deleted cell leaves them at once, but an
 * added one appears there only after the next rebuild.
 */
#include "client/Classes/DataStructs/BgDataManager.h"

#include <algorithm>
#include <ranges>

#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"

using namespace engine;

namespace {

using Cells = BgDataManager::Cells;

/// Far beyond any bag. Without it, a count of billions in a reply would fill the memory with cells.
constexpr std::size_t kMostCells = 1000;

BgData* cellAt(const Cells& cells, int index) {
    return index >= 0 && index < std::ssize(cells) ? cells[index].get() : nullptr;
}

BgData* firstCell(const Cells& cells, auto matches) {
    // The projection dereferences each `Ref`, so the lists must hold no null references.
    const auto found = std::ranges::find_if(cells, matches, &Ref<BgData>::operator*);
    return found != cells.end() ? found->get() : nullptr;
}

// Copies references, not cells: a change to a cell shows in each list that holds it.
Cells cellsWhere(const Cells& cells, auto matches) {
    Cells found;
    std::ranges::copy_if(cells, std::back_inserter(found), matches, &Ref<BgData>::operator*);
    return found;
}

/// Stable, so that equal cells keep their places on the screen.
void sortCells(Cells& cells, bool (*goesFirst)(const BgData&, const BgData&)) {
    std::ranges::stable_sort(cells, goesFirst, &Ref<BgData>::operator*);
}

std::vector<std::pair<int, int>> itemsOf(std::string_view list) {
    std::vector<std::pair<int, int>> items;
    KelUtilities::splitIntPair(items, list, ",");
    // Pairs with a zero are dropped: "101,5,0,3,102,0" leaves only (101, 5).
    std::erase_if(items, [](const auto& item) { return item.first == 0 || item.second == 0; });
    return items;
}

bool isOfType(const BgData& cell, ItemType type, int subType) {
    return itemTypeOf(cell.itemId) == type &&
           (subType == kAnySubType || cell.getItemInfoInt(ItemsInfoColumn::SubType) == subType);
}

bool isBoundToJobs(EquipSite site) {
    return site == EquipSite::Helmet || site == EquipSite::Clothes || site == EquipSite::Trousers ||
           site == EquipSite::Weapon;
}

}  // namespace

BgDataManager* BgDataManager::instance() {
    static BgDataManager bag;
    return &bag;
}

BgDataManager* BgDataManager::instanceRoleDressData() {
    static BgDataManager worn;
    return &worn;
}

void BgDataManager::addItems(int id, int amount) {
    if (amount < 1) return;

    if (isOriItemId(id)) {
        stack(id, amount);
    } else {
        const auto cell = make<BgData>(id, 1);
        cell->setDataType(BgData::Kind::Equipment);
        addBgDataDynamic(cell);
    }
    sortBgData();
}

void BgDataManager::reduceItemNum(int id, int amount) {
    if (m_cells.empty()) return;
    // `takeFromStacks` walks from the back, so the order must be fresh before it picks cells.
    sortBgData();

    if (isOriItemId(id)) return takeFromStacks(id, amount);

    BgData* cell = findInstance(id);
    // The decrement runs only for amount 1; a count of 1 then falls to 0 and the cell goes.
    if (cell && amount == 1 && --cell->count <= 0) delBgData(cell);
}

void BgDataManager::addItemsFormStr(std::string_view list) {
    for (const auto& [id, amount] : itemsOf(list)) addItems(id, amount);
}

void BgDataManager::reduceItemsFormStr(std::string_view list) {
    for (const auto& [id, amount] : itemsOf(list)) reduceItemNum(id, amount);
}

int BgDataManager::getItemNum(int id) const {
    if (!isOriItemId(id)) return findInstance(id) ? 1 : 0;

    unsigned total = 0;
    for (const auto& cell : m_cells) {
        if (cell->itemId == id) total += cell->count;
    }
    return total;
}

void BgDataManager::addBgData(Ref<BgData> cell) {
    m_cells.push_back(std::move(cell));
}

void BgDataManager::addBgDataDynamic(Ref<BgData> cell) {
    addBgData(std::move(cell));
    calUseCapacity();
}

bool BgDataManager::delBgData(const BgData* cell) {
    // The two lists are cleaned even when the bag itself does not hold the cell and the answer is
    // false.
    std::erase(m_equipment, cell);
    std::erase(m_filtered, cell);
    if (std::erase(m_cells, cell) == 0) return false;

    calUseCapacity();
    return true;
}

void BgDataManager::setEquipType() {
    for (const auto& cell : m_cells) {
        if (rowAt<EquipmentColumn>(cell->itemId)) cell->setDataType(BgData::Kind::Equipment);
    }
}

BgData* BgDataManager::getBgData(int index) const {
    return cellAt(m_cells, index);
}

BgData* BgDataManager::getBgDataById(int id) const {
    return firstCell(m_cells, [id](const BgData& cell) { return cell.itemId == id || cell.id() == id; });
}

void BgDataManager::sortBgData() {
    sortCells(m_cells, graterItemData);
}

void BgDataManager::sortEquipData(EEQUIPORDER order) {
    const EquipSite site = equipSiteOf(order);
    const int job = getRoleDataParm(getRoleID(), RoleColumn::JobId);

    m_sortType = order;
    m_equipment = cellsWhere(m_cells, [&](const BgData& cell) {
        // A site's number doubles as the item's subtype: `Weapon` is order 4, hence site and
        // subtype 5. The job is compared only for the sites of `isBoundToJobs`; the rest pass for
        // every job.
        return isOfType(cell, ItemType::Equipment, static_cast<int>(site)) &&
               (!isBoundToJobs(site) || getRoleJobIDByEquimentAndItem(cell.itemId) == job);
    });
    sortCells(m_equipment, graterEquipData);
}

BgData* BgDataManager::getEquipData(int index) const {
    return cellAt(m_equipment, index);
}

void BgDataManager::sortBgData(ItemType type, int subType, E_CHANGE_Quality quality, bool orHigher) {
    m_filtered = cellsWhere(m_cells, [&](const BgData& cell) {
        const auto own = static_cast<E_CHANGE_Quality>(cell.getItemInfoInt(ItemsInfoColumn::Quality));
        // The enum order is the ranking: `Blue` (4) with `orHigher` passes 4 to 7, without it only
        // 4.
        return isOfType(cell, type, subType) &&
               (quality == E_CHANGE_Quality::Any || own == quality || (orHigher && own > quality));
    });
    sortCells(m_filtered, type == ItemType::Equipment ? graterEquipData : graterItemData);
}

BgData* BgDataManager::getSortData(int index) const {
    return cellAt(m_filtered, index);
}

void BgDataManager::stack(int itemId, int amount) {
    const int limit = getItemOverLay(itemId);
    // What a cell cannot take comes back as the new `amount`. With a limit of 99, a cell at 90 and
    // 30 to add, 9 go in here and the other 21 open a new cell below.
    for (const auto& cell : m_cells) {
        if (cell->itemId == itemId && cell->count < limit) amount = cell->fullSysItemsInOneCell(itemId, amount);
    }
    // At the cap the remainder is dropped. The cap also ends the loop should a cell take nothing.
    while (amount > 0 && m_cells.size() < kMostCells) {
        const auto cell = make<BgData>(itemId, 0);
        cell->setDataType(BgData::Kind::Item);
        amount = cell->fullSysItemsInOneCell(itemId, amount);
        addBgDataDynamic(cell);
    }
}

void BgDataManager::takeFromStacks(int itemId, int amount) {
    // A copy, because `delBgData` erases from `m_cells` during the loop. For stacks of 99, 40 and
    // 10 and an amount of 30, the 10 is deleted, the 40 becomes 20 and the 99 stays.
    const Cells stacks = cellsWhere(m_cells, [itemId](const BgData& cell) { return cell.itemId == itemId; });
    if (stacks.empty()) KEL_LOG("item_id not in bg! item_id:%d", itemId);

    for (const auto& cell : stacks | std::views::reverse) {
        if (amount <= 0) return;
        // Strictly greater, so a cell that is used up exactly is deleted and not left with count
        // 0.
        if (cell->count > amount) {
            cell->count -= amount;
            return;
        }
        // A negative count must not raise what is still to be taken.
        amount -= std::max(cell->count, 0);
        delBgData(cell.get());
    }
}

BgData* BgDataManager::findInstance(int externId) const {
    // Id 0 is refused, since it would match any cell whose `externId` is 0.
    return firstCell(m_cells, [externId](const BgData& cell) { return externId != 0 && cell.externId == externId; });
}
