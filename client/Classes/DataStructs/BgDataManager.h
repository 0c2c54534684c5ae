#pragma once

#include <string_view>
#include <vector>

#include "client/Classes/DataStructs/BgData.h"

/// The list of equipment that a screen asks for: the site, counted from 0.
enum class EEQUIPORDER { Helmet, Clothes, Trousers, Shoes, Weapon, Necklace, Ring, Pendant, None };

constexpr EEQUIPORDER equipOrderOf(EquipSite site) {
    return static_cast<EEQUIPORDER>(static_cast<int>(site) - 1);
}
constexpr EquipSite equipSiteOf(EEQUIPORDER order) {
    return static_cast<EquipSite>(static_cast<int>(order) + 1);
}

/// An item quality to filter by.
enum class E_CHANGE_Quality { Grey = 1, White, Green, Blue, Purple, Orange, Red, Any };

inline constexpr int kAnySubType = 0;
inline constexpr int kCellsPerPage = 25;

/// The client's mirror of the bag, which the screens change once the server has confirmed a gain or a loss. Its two
/// instances live as long as the process.
class BgDataManager {
public:
    using Cells = std::vector<engine::Ref<BgData>>;

    static BgDataManager* instance();
    /// The equipment that the role wears.
    static BgDataManager* instanceRoleDressData();

    /// Tops up the item's cells, then opens new ones. An equipment instance gets one cell, whatever the amount.
    void addItems(int id, int amount);
    /// Takes from the smallest cells first, and no more than there is. An equipment instance goes only for amount 1.
    void reduceItemNum(int id, int amount);
    /// For "id,n,id,n". An odd number of fields changes nothing.
    void addItemsFormStr(std::string_view list);
    void reduceItemsFormStr(std::string_view list);
    /// For an equipment instance 1 or 0.
    int getItemNum(int id) const;

    /// For loading: leaves the count of used cells as the server gave it.
    void addBgData(engine::Ref<BgData> cell);
    void addBgDataDynamic(engine::Ref<BgData> cell);
    /// Also drops the cell from the two lists. To move it to another bag, hold a `Ref` first.
    bool delBgData(const BgData* cell);
    /// Turns the cells that hold a key of `equipment_u` into equipment, once those records have arrived.
    void setEquipType();

    /// Here and below, an index out of range gives null.
    BgData* getBgData(int index) const;
    int getBgDataSize() const { return m_cells.size(); }
    const Cells& cells() const { return m_cells; }
    /// The first cell with that item id or extern id.
    BgData* getBgDataById(int id) const;
    void sortBgData();

    /// Lists the equipment for one site that the role's job can wear.
    void sortEquipData(EEQUIPORDER order);
    BgData* getEquipData(int index) const;
    int getEquipDataSize() const { return m_equipment.size(); }
    const Cells& equipmentCells() const { return m_equipment; }
    EEQUIPORDER getSortType() const { return m_sortType; }

    /// Lists the cells that pass a filter.
    void sortBgData(ItemType type, int subType, E_CHANGE_Quality quality, bool orHigher);
    BgData* getSortData(int index) const;
    int getSortDataSize() const { return m_filtered.size(); }
    const Cells& filteredCells() const { return m_filtered; }

    void calUseCapacity() { m_usedCells = m_cells.size(); }
    int usedCells() const { return m_usedCells; }
    void setUsedCells(int cells) { m_usedCells = cells; }
    int usedPages() const { return m_usedCells / kCellsPerPage + (m_usedCells % kCellsPerPage != 0); }
    /// The cells that are unlocked.
    int maxCapacity() const { return m_maxCapacity; }
    void setMaxCapacity(int cells) { m_maxCapacity = cells; }
    /// The pages that the bag screen lays out.
    int pageCount() const { return m_pageCount; }
    void setPageCount(int pages) { m_pageCount = pages; }

private:
    void stack(int itemId, int amount);
    void takeFromStacks(int itemId, int amount);
    BgData* findInstance(int externId) const;

    Cells m_cells;
    Cells m_equipment;
    Cells m_filtered;
    EEQUIPORDER m_sortType = EEQUIPORDER::None;
    int m_usedCells = 0;
    int m_maxCapacity = 0;
    int m_pageCount = 0;
};

inline BgDataManager& bag() {
    return *BgDataManager::instance();
}
