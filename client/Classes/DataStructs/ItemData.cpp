/*
 * Answers questions about catalogue items and parses the comma-separated texts that describe them.
 * Single cells are read through one helper that checks the column against a range, with separate
 * ranges for numbers and for texts. An item's `expend` text is fetched as a string and then parsed
 * into a fixed set of numbers, while item lists are parsed pair by pair into a growing vector.
 */
#include "client/Classes/DataStructs/ItemData.h"

#include <algorithm>

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/KelData/KelUtilities/Text.h"

using KelUtilities::StringToInt;

namespace {

std::vector<std::string> fieldsOf(std::string_view text) {
    std::vector<std::string> fields;
    KelUtilities::split(fields, text, ",");
    return fields;
}

/// The item's row, provided that the column lies between `first` and `last`.
Row<ItemsInfoColumn> itemRow(int itemId, ItemsInfoColumn column, ItemsInfoColumn first, ItemsInfoColumn last) {
    // The comparison relies on the declaration order of `ItemsInfoColumn`, so moving a column
    // there can push it out of the range its reader accepts.
    if (column < first || column > last) {
        KEL_LOG("index error! index:%d", static_cast<int>(column));
        return {};
    }
    return rowOrLog<ItemsInfoColumn>(itemId, "item_id error! item_id:%d");
}

}  // namespace

void itemExpend::reparseAttributes(std::string_view text) {
    const std::vector<std::string> fields = fieldsOf(text);
    // Stored before the check, so a text of seven fields leaves the count at 7 and `values` as
    // they were.
    m_expend_num = fields.size();
    if (fields.empty() || fields.size() > values.size()) {
        KEL_LOG("m_expend_num error! m_expend_num:%d", m_expend_num);
        return;
    }
    // Overwrites only as many values as there are fields: "1,3" on a fresh object gives 1, 3, 0,
    // 0, 0, 0.
    std::ranges::transform(fields, values.begin(), StringToInt);
}

void itemNumReparse::reparseAttributes(std::string_view text) {
    const std::vector<std::string> fields = fieldsOf(text);
    // Adding to `i` instead of subtracting from the unsigned size keeps an empty list from
    // wrapping around. "5,2,7" gives the single pair 5, 2.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        m_items.push_back({StringToInt(fields[i]), StringToInt(fields[i + 1])});
    }
}

ItemCount itemNumReparse::getItemNum(int index) const {
    if (index >= 0 && index < size()) return m_items[index];
    KEL_LOG("error!, m_expend_num:%d, index:%d", size(), index);
    return {};
}

// For "3,2,5,1,3,4" the total of item 3 is 2 + 4 = 6.
int itemNumReparse::getItemNumById(int itemId) const {
    unsigned total = 0;
    for (const ItemCount& item : m_items) {
        if (item.id == itemId) total += item.num;
    }
    return total;
}

bool initSysItemData() {
    return openTables<ItemsInfoColumn, ItemTypeColumn>();
}

bool isOriItemId(int id) {
    return static_cast<bool>(rowAt<ItemsInfoColumn>(id));
}

unsigned itemGetDataParam(int itemId, ItemsInfoColumn column) {
    return itemRow(itemId, column, ItemsInfoColumn::ItemId, ItemsInfoColumn::Overlay).number(column);
}

std::string itemGetDataStr(int itemId, ItemsInfoColumn column) {
    // Id 0 stands for no item, so it is answered before the lookup can log an error.
    if (itemId == 0) return "";
    return itemRow(itemId, column, ItemsInfoColumn::ItemIcon, ItemsInfoColumn::Expend).text(column);
}

std::optional<itemExpend> itemGetDataParam(int itemId) {
    const std::string text = itemGetDataStr(itemId, ItemsInfoColumn::Expend);
    if (text.empty()) return std::nullopt;

    itemExpend expend;
    expend.reparseAttributes(text);
    return expend;
}

itemExpend itemExpendOf(int itemId) {
    return itemGetDataParam(itemId).value_or(itemExpend{});
}

ItemType itemTypeOf(int itemId) {
    return static_cast<ItemType>(itemGetDataParam(itemId, ItemsInfoColumn::ItemType));
}

int getItemOverLay(int itemId) {
    return itemGetDataParam(itemId, ItemsInfoColumn::Overlay);
}

std::string itemGetTypeDataStr(ItemType type, int subType, ItemTypeColumn column) {
    return textAt(static_cast<unsigned>(type), subType, column);
}

int getItemIdByTypeAndQuality(ItemType type, int subType, int quality) {
    using Column = ItemsInfoColumn;
    // Scans the catalogue in row order, so the cost grows with its size.
    for (const auto item : rowsOf<Column>()) {
        if (item.as<ItemType>(Column::ItemType) == type && item.as<int>(Column::SubType) == subType &&
            item.as<int>(Column::Quality) == quality) {
            return item.number(Column::ItemId);
        }
    }
    return 0;
}
