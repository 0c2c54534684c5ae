/*
 * Shows the maid's present level between its two neighbours and sends the upgrade request with the
 * chosen currency. The screen changes nothing by itself when the button is pressed: the reply
 * brings the new level and the price paid, these are stored, and Show reads everything again.
 * Levels without a table row are expected at both ends, so the drawing methods test each row
 * before they use it.
 */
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

// Pairs a limit's column with its labels for the present and the next level. showLimits walks the
// table, so a further limit needs only a row here and two labels in the layout.
constexpr struct {
    MaidInfoColumn column;
    const char* thisLabel;
    const char* nextLabel;
} kLimits[] = {
    {MaidInfoColumn::DayChuibeiMax, "maid_upgrade_this_massage_time", "maid_upgrade_next_massage_time"},
    {MaidInfoColumn::DayArtsMax, "maid_upgrade_this_art_time", "maid_upgrade_next_art_time"},
    {MaidInfoColumn::DayPickIngotMax, "maid_upgrade_this_pick_time", "maid_upgrade_next_pick_time"},
    {MaidInfoColumn::DayCutAnimalMax, "maid_upgrade_this_cut_time", "maid_upgrade_next_cut_time"},
};

// A level without a row gives "-", which is what the next-level labels show when there is nothing
// to rise to.
std::string limitText(int level, MaidInfoColumn column) {
    const auto maid = rowAt<MaidInfoColumn>(level);
    return maid ? std::to_string(maid.number(column)) : "-";
}

}  // namespace

maidUpgradeScene::maidUpgradeScene(std::string layout) : BaseScene{std::move(layout)} {
    button("maid_upgrade_upgrade_button").onRelease([this] { getData({HouseMaidUpgrade, m_payment}); });
    button("maid_upgrade_check_button1").onRelease([this] { payWith(EMONEY::Gold); });
    button("maid_upgrade_check_button2").onRelease([this] { payWith(EMONEY::Silver); });
    // The member's default alone would leave both marks as the layout has them; this call makes
    // them agree with it.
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

    // Currency and amount come from the reply, as the player may have switched m_payment since
    // sending the request.
    reduceRoleMoney(getRoleID(), static_cast<EMONEY>(reply.number(2)), reply.number(3));
    SetMaiduUserDataParam(getRoleID(), MaidColumn::Lv, reply.number(1));
    Show();
}

void maidUpgradeScene::Show() {
    label("Label_sy_hj").setText(heldMoneyText(EMONEY::Gold));
    label("Label_sy_yl").setText(heldMoneyText(EMONEY::Silver));

    const int level = Household::maidLevel();
    const auto maid = rowAt<MaidInfoColumn>(level);
    // The held money is already shown by now; without a row for the level, the rest stays as it
    // was.
    if (!maid) return;

    Household::showMaid(image("maid_upgrade_maid2"), label("maid_upgrade_name"));
    showNeighbour("maid_upgrade_maid1", level - 1);
    showNeighbour("maid_upgrade_maid3", level + 1);
    showLimits(level);
    label("maid_upgrade_ingot").setText(maid.number(MaidInfoColumn::NeedIngot));
    // Whole units only: 250000 is shown as 25.
    label("maid_upgrade_silver").setText(maid.number(MaidInfoColumn::NeedSilver) / kSilverUnit);

    // The prices come from the present level's row, but the required house from the next one's:
    // level 3 reads row 4, and level 15 is held at row 15.
    const unsigned house = GetMaidsSysDataParam(std::min(level + 1, kTopLevel), MaidInfoColumn::HouseLv);
    label("maid_upgrade_need").setText(format("需要：%s", GetHousesSysDataStr(house, HouseInfoColumn::Name).c_str()));
}

void maidUpgradeScene::showNeighbour(const char* picture, int level) {
    const auto maid = rowAt<MaidInfoColumn>(level);
    image(picture).setVisible(static_cast<bool>(maid));
    if (maid) image(picture).setPicture(maid.text(MaidInfoColumn::Pic));
}

void maidUpgradeScene::showLimits(int level) {
    for (const auto& [column, thisLabel, nextLabel] : kLimits) {
        label(thisLabel).setText(limitText(level, column));
        label(nextLabel).setText(limitText(level + 1, column));
    }
}
