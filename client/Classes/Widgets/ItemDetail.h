#pragma once

class EquipCell;

namespace engine {
class WidgetLookup;
}

/// The panel "PanelItemDetail" of the bag and of the shops.
namespace ItemDetail {

/// Fills the panel for a cell that holds an item.
void show(const engine::WidgetLookup& panel, const EquipCell& cell, unsigned price);

}  // namespace ItemDetail
