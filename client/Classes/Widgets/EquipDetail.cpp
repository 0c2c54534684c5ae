#include "client/Classes/Widgets/EquipDetail.h"

#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/KelUtilities/CConverString.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"

using namespace engine;

namespace EquipDetail {
namespace {

constexpr int kHolesShown = 3;
constexpr Color kWearable{255, 255, 255};
constexpr Color kUnwearable{255, 0, 0};

/// A caption that is empty is hidden.
struct Hole {
    const char* picture;
    std::string first;
    std::string second{};
};

bool isBoundToJob(EquipSite site) {
    return site == EquipSite::Helmet || site == EquipSite::Clothes || site == EquipSite::Trousers ||
           site == EquipSite::Weapon;
}

Hole holeOf(int externId, int number) {
    const int openHoles = equipGetDataParam(externId, EquipmentColumn::InlayOpen);
    if (number > openHoles) return {"zbtp_wdk.png", "未开孔"};

    const int gem = equipGetDataParam(externId, EquipmentColumn::Inlay1 + (number - 1));
    if (gem == 0) return {"zbtp_wxq.png", "请镶嵌宝石"};

    const auto [first, second] = itemExpendOf(gem).bonuses();
    return {"zbtp_fy.png", gemBonusText(first), gemBonusText(second)};
}

void showCaption(Label& label, const std::string& text) {
    label.setAnchor({0, 0.5f});
    label.setText(text);
    label.setVisible(!text.empty());
}

}  // namespace

bool mayWear(const BgData& piece) {
    const itemExpend kind = itemExpendOf(piece.itemId);
    const int job = getRoleDataParm(getRoleID(), RoleColumn::JobId);
    return (!isBoundToJob(kind.site()) || roleJobInLimitId(job, kind.job())) && getRoleLevel() >= piece.requiredLevel;
}

std::string baseAttributeName(const BgData& piece) {
    return attributeName(EBASEATTRI{itemExpendOf(piece.itemId).bonuses().front().attribute});
}

std::string baseAttributeText(const BgData& piece) {
    const int tempering = equipGetDataParam(piece.externId, EquipmentColumn::CuilianLevelPercent);
    return format("%d (固体+%s)", itemExpendOf(piece.itemId).bonuses().front().value,
                  CConverString::rateConverPerCentAffixPercent(tempering).c_str());
}

std::string gemBonusText(itemExpend::Bonus bonus) {
    return bonus.attribute != 0 ? getAttriCombName(bonus.attribute) + "+" + std::to_string(bonus.value) : "";
}

void showGemHoles(const WidgetLookup& panel, int externId) {
    for (int number = 1; number <= kHolesShown; ++number) {
        const Hole hole = holeOf(externId, number);
        panel.image(format("ImageViewEquipMosaic%d", number)).setPicture(hole.picture);
        showCaption(panel.label(format("LabelEquipMosaicCaption%d", number)), hole.first);
        showCaption(panel.label(format("LabelEquipMosaicCaption%d_2", number)), hole.second);
    }
}

void show(const WidgetLookup& panel, const EquipCell& cell) {
    const BgData& piece = *cell.item();
    panel.label("LabelEquipName").setText(piece.getItemInfoStr(ItemsInfoColumn::ItemName));
    panel.label("LabelEquipName").setColor(qualityColor(piece.quality));
    panel.image("ImageViewEquip").setPicture(cell.cellImage().picture());
    panel.image("ImageViewEquipQuality").setPicture(cell.qualityImageName());

    panel.label("LabelEquipType").setText(piece.getItemTypeStr(ItemTypeColumn::ItemTypeName));
    panel.label("LabelLimitProfession").setText(getRoleJobNameByEquimentAndItem(piece.itemId));
    panel.label("LabelLimitProfession").setColor(mayWear(piece) ? kWearable : kUnwearable);
    panel.label("LabelEquipLv").setText(piece.requiredLevel);
    panel.label("LabelEquipSet").setText("非套装");
    panel.label("LabelEquiqWarPower").setText(getEquipmentCombat(piece.id(), true));
    panel.label("LabelEquipPrice").setText(piece.sellPrice);

    panel.label("LabelEquipBase1").setText(baseAttributeText(piece));
    panel.label("LabelEquipBase1").setAnchor({0.2f, 0.5f});
    showGemHoles(panel, piece.externId);
}

}  // namespace EquipDetail
