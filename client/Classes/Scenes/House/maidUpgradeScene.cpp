#include "client/Classes/Scenes/House/maidUpgradeScene.h"

#include "client/Classes/Common/Database/TableReaders.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/House/Household.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kTopLevel = 15;
/// The layout has the "万" behind the price.
constexpr unsigned kSilverUnit = 10000;

constexpr std::pair<const char*, MaidInfoColumn> kLimits[] = {
    {"massage", MaidInfoColumn::DayChuibeiMax},
    {"art", MaidInfoColumn::DayArtsMax},
    {"pick", MaidInfoColumn::DayPickIngotMax},
    {"cut", MaidInfoColumn::DayCutAnimalMax},
};

}  // namespace

maidUpgradeScene::maidUpgradeScene(std::string layout) : BaseScene{std::move(layout)} {
    button("maid_upgrade_upgrade_button").onRelease([this] { getData({HouseMaidUpgrade, m_payment}); });
    button("maid_upgrade_check_button1").onRelease([this] { payWith(EMONEY::Gold); });
    button("maid_upgrade_check_button2").onRelease([this] { payWith(EMONEY::Silver); });
    payWith(EMONEY::Gold);
    Show();
}

void maidUpgradeScene::payWith(EMONEY kind) {
    m_payment = kind;
    widget("maid_upgrade_select1").setVisible(kind == EMONEY::Gold);
    widget("maid_upgrade_select2").setVisible(kind == EMONEY::Silver);
}

void maidUpgradeScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply) || reply.code() != HouseMaidUpgrade) return;

    reduceRoleMoney(getRoleID(), static_cast<EMONEY>(reply.number(2)), reply.number(3));
    SetMaiduUserDataParam(getRoleID(), MaidColumn::Lv, reply.number(1));
    Show();
}

void maidUpgradeScene::Show() {
    label("Label_sy_hj").setText(getRoleMoney(getRoleID(), EMONEY::Gold));
    label("Label_sy_yl").setText(dispToWan(getRoleMoney(getRoleID(), EMONEY::Silver)));

    const int level = Household::maidLevel();
    const auto maid = rowAt<MaidInfoColumn>(level);
    if (!maid) return;

    Household::showMaid(image("maid_upgrade_maid2"), label("maid_upgrade_name"));
    showNeighbour("maid_upgrade_maid1", level - 1);
    showNeighbour("maid_upgrade_maid3", level + 1);
    showLimits("this", level);
    showLimits("next", level + 1);
    label("maid_upgrade_ingot").setText(maid.number(MaidInfoColumn::NeedIngot));
    label("maid_upgrade_silver").setText(maid.number(MaidInfoColumn::NeedSilver) / kSilverUnit);

    const unsigned house = GetMaidsSysDataParam(std::min(level + 1, kTopLevel), MaidInfoColumn::HouseLv);
    label("maid_upgrade_need").setText(format("需要：%s", GetHousesSysDataStr(house, HouseInfoColumn::Name).c_str()));
}

void maidUpgradeScene::showNeighbour(const char* picture, int level) {
    const auto maid = rowAt<MaidInfoColumn>(level);
    image(picture).setVisible(static_cast<bool>(maid));
    if (maid) image(picture).setPicture(maid.text(MaidInfoColumn::Pic));
}

void maidUpgradeScene::showLimits(const char* column, int level) {
    const auto maid = rowAt<MaidInfoColumn>(level);
    for (const auto& [name, limit] : kLimits)
        label(format("maid_upgrade_%s_%s_time", column, name)).setText(maid ? std::to_string(maid.number(limit)) : "-");
}
