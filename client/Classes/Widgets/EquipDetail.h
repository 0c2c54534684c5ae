#pragma once

#include <string>

#include "client/Classes/DataStructs/ItemData.h"

class EquipCell;
struct BgData;
struct PanelTables;

namespace engine {
class Widget;
class WidgetLookup;
}  // namespace engine

/// What the screens say about a piece of equipment, and the panel "PanelEquipDetail" that several of them have.
namespace EquipDetail {

/// Whether the signed-in role has the job and the level for it.
bool mayWear(const BgData& piece);

std::string baseAttributeName(const BgData& piece);
/// With the bonus of its tempering: "120 (固体+5%)".
std::string baseAttributeText(const BgData& piece);
/// One of a gem's two bonuses, "攻击+30"; empty for one that it lacks.
std::string gemBonusText(itemExpend::Bonus bonus);

/// Builds the hidden panel for a screen whose layout has none: the piece and its base attributes, and below them the
/// screen's own images, buttons and labels.
void createPanel(engine::Widget& root, const PanelTables& own);

/// Fills in what holds for the piece's kind as well, which is all that a shop knows of it.
void showSummary(const engine::WidgetLookup& panel, const EquipCell& cell);
/// Fills the three rows of "ImageViewEquipMosaic", "LabelEquipMosaicCaption" and its "_2".
void showGemHoles(const engine::WidgetLookup& panel, int externId);
/// Fills the panel for a cell that holds a piece. Of the base attributes it sets only the first value, since the
/// screens name the captions differently.
void show(const engine::WidgetLookup& panel, const EquipCell& cell);

}  // namespace EquipDetail
