#pragma once

#include <span>
#include <string>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/KelData/Controls/ListControl.h"
#include "engine/gui/Label.h"

/// What the screens of the smith and the alchemist share. Sizes are in design units.
namespace Workbench {

/// Two columns of four equipment cells.
inline constexpr engine::Size kRackSize{225, 455};
inline constexpr int kRackCells = 8;

/// A list of equipment cells at the panel's origin.
engine::Ref<ListControl> createGrid(engine::Widget& panel, engine::Size size, engine::ScrollDirection direction,
                                    ListControl::Listener onTap,
                                    E_LISTCONTROL_DIR order = E_LISTCONTROL_DIR::RowsFirst);
/// Shows the entries, then empty cells up to `minimum` or, beyond that, to an even number.
void fillGrid(ListControl& list, const BgDataManager::Cells& entries, int minimum);
/// The bag's entries of a type and a quality, in the order in which lists show them.
BgDataManager::Cells bagEntries(ItemType type, E_CHANGE_Quality quality = E_CHANGE_Quality::Any);

/// A column of wide cells at the panel's origin, of which one is chosen.
engine::Ref<ListControl> createMenu(engine::Widget& panel, float height, float gap, ListControl::Listener onTap);
engine::Ref<UIItemCell> createMenuCell(int id, const std::string& background, const std::string& selection);

/// Puts the item's icon over a placeholder, in place of the one before. Item 0 leaves the placeholder bare.
void showItem(engine::Widget& placeholder, const Controls::ItemIcon& icon);
/// The catalogue id of a piece of equipment, or 0.
int itemOfPiece(int externId);

/// Slides the strip "PanelFull" to the page of one of the tabs, and lights that tab.
void slideToTab(const engine::WidgetLookup& screen, std::span<const char* const> tabs, int page);

}  // namespace Workbench
