/*
 * Describes a piece of equipment in text and puts it into a detail panel whose widgets are found
 * by name. createPanel builds the panel from the tables here joined with the screen's own; show
 * then fills it, calling showSummary for the general part and showGemHoles for the gems. The names
 * in the tables and in the fill functions must agree. Filling needs a cell that holds a piece,
 * since the entry is dereferenced without a test.
 */
#include "client/Classes/Widgets/EquipDetail.h"

#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Utilities/PanelTables.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/KelUtilities/CConverString.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"

using namespace engine;
using namespace TextColor;

namespace EquipDetail {
namespace {

// Each row needs its widgets numbered from 1 to this count. The tables here have none of them, so
// a screen that uses createPanel must bring them in its own tables.
constexpr int kHolesShown = 3;
constexpr Color kWearable{255, 255, 255};
constexpr Color kUnwearable{255, 0, 0};

constexpr PanelData autoPanels1[] = {{{651, 17}, {610, 680}, false, 3, "PanelEquipDetail"}};
constexpr ImageData autoImages1[] = {
    {{101, 539}, 0, "", "xzbk.png"},
    {{101, 539}, 3, "ImageViewEquip", "xzbk_icon01.png"},
    {{101, 539}, 4, "ImageViewEquipQuality", "xzbk_icon01.png"},
    {{305, 468}, 1, "", "bg_hx.png"},
    {{305, 58}, 1, "", "bg_hx.png"},
};
// Rows with an empty name are fixed captions. The named ones are looked up later, so a name such
// as LabelEquiqWarPower has to be spelled the same way in showSummary.
constexpr LabelData kLabels[] = {
    {{76, 654}, Orange, 1, "LabelEquipName", "武器"},
    {{218, 578}, White, 1, "", "类别："},
    {{319, 578}, White, 1, "LabelEquipType"},
    {{435, 578}, White, 1, "", "职业："},
    {{533, 578}, White, 1, "LabelLimitProfession", "轩辕"},
    {{218, 536}, White, 1, "", "等级："},
    {{319, 536}, White, 1, "LabelEquipLv"},
    {{218, 495}, White, 1, "", "套装："},
    {{319, 495}, White, 1, "LabelEquipSet"},
    {{560, 495}, Red, 1, "", "战力"},
    {{450, 495}, Red, 1, "LabelEquiqWarPower"},
    {{94, 438}, Green, 1, "", "基础属性"},
    {{246, 438}, Green, 1, "LabelEquipBaseCap1"},
    {{360, 438}, Green, 1, "LabelEquipBase1"},
    {{246, 396}, Green, 1, "LabelEquipBaseCap2", "经脉"},
    {{360, 396}, Green, 1, "LabelEquipBase2", "0"},
    {{409, 396}, Green, 1, "LabelEquipBaseCap3", "淬炼"},
    {{484, 396}, Green, 1, "LabelEquipBase3"},
};

// Callers name Row explicitly, since it cannot be deduced through the conversion of an array or a
// vector to a span. The rows of the first table stay in front.
template <class Row>
std::vector<Row> joined(std::span<const Row> first, std::span<const Row> second) {
    std::vector<Row> rows{first.begin(), first.end()};
    rows.insert(rows.end(), second.begin(), second.end());
    return rows;
}

/// A caption that is empty is hidden.
struct Hole {
    const char* picture;
    std::string first;
    std::string second{};
};

// Pieces for any other site are open to every job, and mayWear then tests only the level.
bool isBoundToJob(EquipSite site) {
    return site == EquipSite::Helmet || site == EquipSite::Clothes || site == EquipSite::Trousers ||
           site == EquipSite::Weapon;
}

Hole holeOf(int externId, int number) {
    const int openHoles = equipGetDataParam(externId, EquipmentColumn::InlayOpen);
    // Holes are counted from 1 and open in order: with two open, numbers 1 and 2 go on to the gem
    // test and number 3 is shown as closed.
    if (number > openHoles) return {"zbtp_wdk.png", "未开孔"};

    // The gem columns must stay consecutive, as hole 3 reads the column two after Inlay1.
    const int gem = equipGetDataParam(externId, EquipmentColumn::Inlay1 + (number - 1));
    // Zero marks an open hole without a gem, and must not reach the item lookup below.
    if (gem == 0) return {"zbtp_wxq.png", "请镶嵌宝石"};

    const auto [first, second] = itemExpendOf(gem).bonuses();
    return {"zbtp_fy.png", gemBonusText(first), gemBonusText(second)};
}

void showCaption(Label& label, const std::string& text) {
    // Anchored at the left edge, so texts of different lengths begin at the same place.
    label.setAnchor({0, 0.5f});
    label.setText(text);
    // Set both ways, because the same label serves one piece after another and may have been
    // hidden for the last.
    label.setVisible(!text.empty());
}

}  // namespace

bool mayWear(const BgData& piece) {
    const itemExpend kind = itemExpendOf(piece.itemId);
    const int job = getRoleDataParm(getRoleID(), RoleColumn::JobId);
    // The level counts for every piece, the job only for the bound sites. A required level of 30
    // admits a role of level 30 but not of 29.
    return (!isBoundToJob(kind.site()) || roleJobInLimitId(job, kind.job())) && getRoleLevel() >= piece.requiredLevel;
}

std::string baseAttributeName(const BgData& piece) {
    return attributeName(EBASEATTRI{itemExpendOf(piece.itemId).bonuses().front().attribute});
}

std::string baseAttributeText(const BgData& piece) {
    // The tempering belongs to this one piece and is found by externId, while the base value
    // belongs to its kind and is found by itemId. The text puts them side by side and does not add
    // them up.
    const int tempering = equipGetDataParam(piece.externId, EquipmentColumn::CuilianLevelPercent);
    return format("%d (固体+%s)", itemExpendOf(piece.itemId).bonuses().front().value,
                  CConverString::rateConverPerCentAffixPercent(tempering).c_str());
}

std::string gemBonusText(itemExpend::Bonus bonus) {
    // Attribute 0 means that the gem lacks this bonus; the empty text makes showCaption hide the
    // label.
    return bonus.attribute != 0 ? getAttriCombName(bonus.attribute) + "+" + std::to_string(bonus.value) : "";
}

void createPanel(Widget& root, const PanelTables& own) {
    const auto images = joined<ImageData>(autoImages1, own.images);
    const auto labels = joined<LabelData>(kLabels, own.labels);
    createPanelUI(root, {.panels = autoPanels1, .images = images, .buttons = own.buttons, .labels = labels});

    const Widget& panel = root.widget("PanelEquipDetail");
    // Centred, a long name would reach over the frame.
    panel.label("LabelEquipName").setAnchor({0.1f, 0.5f});
    // Both come from the table above and start hidden; show does not bring them back.
    for (const char* name : {"LabelEquipBaseCap3", "LabelEquipBase3"}) panel.widget(name).setVisible(false);
}

void showGemHoles(const WidgetLookup& panel, int externId) {
    // All rows are written on each call, so nothing of the piece shown before remains.
    for (int number = 1; number <= kHolesShown; ++number) {
        const Hole hole = holeOf(externId, number);
        panel.image(format("ImageViewEquipMosaic%d", number)).setPicture(hole.picture);
        showCaption(panel.label(format("LabelEquipMosaicCaption%d", number)), hole.first);
        showCaption(panel.label(format("LabelEquipMosaicCaption%d_2", number)), hole.second);
    }
}

void showSummary(const WidgetLookup& panel, const EquipCell& cell) {
    const BgData& piece = *cell.item();
    panel.label("LabelEquipName").setText(piece.getItemInfoStr(ItemsInfoColumn::ItemName));
    panel.label("LabelEquipName").setColor(qualityColor(piece.quality));
    // Both pictures are taken from the cell, so the panel shows just what the grid shows.
    panel.image("ImageViewEquip").setPicture(cell.cellImage().picture());
    panel.image("ImageViewEquipQuality").setPicture(cell.qualityImageName());

    panel.label("LabelEquipType").setText(piece.getItemTypeStr(ItemTypeColumn::ItemTypeName));
    panel.label("LabelLimitProfession").setText(getRoleJobNameByEquimentAndItem(piece.itemId));
    panel.label("LabelEquipLv").setText(piece.requiredLevel);
    panel.label("LabelEquipSet").setText("非套装");
    panel.label("LabelEquiqWarPower").setText(getEquipmentCombat(piece.id(), true));
}

void show(const WidgetLookup& panel, const EquipCell& cell) {
    showSummary(panel, cell);
    const BgData& piece = *cell.item();
    // The colour is set in both cases, since the panel is reused. The job's name turns red for a
    // level that is too low as well, because mayWear tests both.
    panel.label("LabelLimitProfession").setColor(mayWear(piece) ? kWearable : kUnwearable);
    // This label is not in the tables above, so a screen that uses createPanel has to supply it.
    panel.label("LabelEquipPrice").setText(piece.sellPrice);
    panel.label("LabelEquipBase1").setText(baseAttributeText(piece));
    panel.label("LabelEquipBase1").setAnchor({0.2f, 0.5f});
    showGemHoles(panel, piece.externId);
}

}  // namespace EquipDetail
