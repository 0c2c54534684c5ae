/*
 * Shows the house levels as a strip of cards and buys the next one. The constructor adds a card
 * per row of the house table, then Show() marks the current level and offers the upgrade on the
 * card after it. A tap only sends the request; the level and the silver change when the reply
 * arrives, after which Show() runs again.
 */
#include "client/Classes/Scenes/House/houseUpgradeScene.h"

#include "client/Classes/Common/Database/TableReaders.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/House/Household.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/core/Log.h"

using namespace engine;
using KelUtilities::autoPoint;

namespace {

constexpr int kTopLevel = 5;
/// The levels whose cards the strip shows before it is scrolled.
constexpr int kLevelsInView = 3;
constexpr float kStripMargin = 10;
constexpr float kCardPitch = 377;
constexpr int kCardZ = 20;

enum LineTag { kPlotsLine = 14, kMaidLine = 15, kRoleLevelLine = 18, kPriceLine = 20 };

void setLine(const Widget& card, LineTag tag, std::string text) {
    // A tag that is missing from the layout, or that belongs to something other than a label, is
    // passed over.
    if (auto* line = dynamic_cast<Label*>(card.findByTag(tag))) line->setText(std::move(text));
}

/// A level's row holds the price of leaving it.
std::string priceOfReaching(int level) {
    // The card of level 3 shows the silver of row 2. Where no earlier row exists, as for the first
    // level, the price reads "--".
    const auto before = rowAt<HouseInfoColumn>(level - 1);
    return before ? dispToWan(before.number(HouseInfoColumn::Silver)) : "--";
}

}  // namespace

houseUpgradeScene::houseUpgradeScene(std::string layout) : BaseScene{std::move(layout)} {
    scrollView("ScrollView").setDirection(ScrollDirection::Horizontal);
    // Stops at the first level without a row, so the table must run from 1 without gaps. Show()
    // matches cards to levels by position, which depends on this order.
    for (int level = 1; rowAt<HouseInfoColumn>(level); ++level) addCard(level);
    button("Button_zf").onRelease({this, &houseUpgradeScene::scrollToLeftEnd});
    button("Button_yf").onRelease({this, &houseUpgradeScene::scrollToRightEnd});
    Show();
}

void houseUpgradeScene::addCard(int level) {
    const Ref<Widget> card = loadLayout("house_struc_1.json");
    if (!card) return;

    const auto house = rowAt<HouseInfoColumn>(level);
    card->image("pic").setPicture(house.text(HouseInfoColumn::Pic));
    setLine(*card, kPlotsLine, format("   %d. %s", 1, house.text(HouseInfoColumn::IngotTreePos).c_str()));
    setLine(*card, kMaidLine, format("   %d. %s", 2, house.text(HouseInfoColumn::MaidQuality).c_str()));
    setLine(*card, kRoleLevelLine, format("要求主角等级：%u", house.number(HouseInfoColumn::NeedRoleLv)));
    setLine(*card, kPriceLine, format("需要花费银两：%s", priceOfReaching(level).c_str()));
    card->button("upgrade_button").onRelease([this] { getData(HouseUpgrade); });
    // The number of cards already added gives the place: the third card stands at 10 + 377 * 2 =
    // 764 before scaling.
    card->setPosition(autoPoint(kStripMargin + kCardPitch * m_cards.size(), 0));
    scrollView("ScrollView").addChild(card, kCardZ);
    m_cards.push_back(card);
}

void houseUpgradeScene::Show() {
    const int current = Household::houseLevel();
    // Until the role's house level has a row, the cards stay as the layout made them.
    if (!rowAt<HouseInfoColumn>(current)) return;

    for (int level = 1; const Ref<Widget>& card : m_cards) {
        card->widget("current").setVisible(level == current);
        // With a house of level 2 the button is on card 3 alone. At level 5 no card has it, as 6
        // is above the top.
        card->widget("upgrade_button").setVisible(level == current + 1 && level <= kTopLevel);
        ++level;
    }
    label("Label_sy_yl").setText(heldMoneyText(EMONEY::Silver));
    if (current > kLevelsInView) scrollToRightEnd();
}

void houseUpgradeScene::scrollToLeftEnd() {
    // The distance is that of the whole strip, 1885 before scaling for five cards, so it reaches
    // the end from wherever the strip stands.
    scrollView("ScrollView").scrollBy(autoPoint(kCardPitch * m_cards.size(), 0).x);
}

void houseUpgradeScene::scrollToRightEnd() {
    scrollView("ScrollView").scrollBy(-autoPoint(kCardPitch * m_cards.size(), 0).x);
}

void houseUpgradeScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply) || reply.code() != HouseUpgrade) return;

    // The record is updated before Show(), which reads the level back from it.
    SetMaiduUserDataParam(getRoleID(), MaidColumn::HouseLv, reply.number(1));
    reduceRoleMoney(getRoleID(), EMONEY::Silver, reply.number(2));
    Show();
}
