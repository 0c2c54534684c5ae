/*
 * Copies a filled cell and a price into the labels and images of a detail panel, which it finds by
 * name.
 */
#include "client/Classes/Widgets/ItemDetail.h"

#include "client/Classes/Widgets/EquipCell.h"
#include "engine/gui/Gui.h"

using namespace engine;

void ItemDetail::show(const WidgetLookup& panel, const EquipCell& cell, unsigned price) {
    // The cell must hold an item, as the pointer is not tested.
    const BgData& item = *cell.item();
    // Name and pictures come from the cell, the other texts from the item.
    panel.label("LableItemName").setText(cell.cellLabel().text());
    panel.label("LableItemName").setColor(qualityColor(item.quality));
    panel.label("LabelItemLv").setText(item.requiredLevel);
    panel.label("LabelItemType").setText(item.getItemTypeStr(ItemTypeColumn::ItemTypeName));
    panel.label("TextAreaItemXiaoguoDetail").setText(item.getItemInfoStr(ItemsInfoColumn::ItemDesc));
    panel.label("LableItemPrice").setText(price);
    panel.image("ImageItem").setPicture(cell.cellImage().picture());
    panel.image("ImageItemQuality").setPicture(cell.qualityImageName());
}
