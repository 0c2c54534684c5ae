/*
 * Keeps the maid's room in step with the server: replies go into the signed-in role's maid row and
 * a few counters, and Show redraws the screen from those. The first entry asks for the day's
 * state, then the arts and the massage, and the buttons send further requests. Every reply passes
 * through onProcessNetworkData, which picks the handler by code. Three countdowns run beside this:
 * the end of the day's fetches the new day, while the two cool-downs only change a label's colour.
 */
#include "client/Classes/Scenes/House/maidHouseScene.h"

#include "client/Classes/Common/Database/TableReaders.h"
#include "client/Classes/DataStructs/ItemData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/House/Household.h"
#include "client/Classes/Scenes/House/maidUpgradeScene.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// Whether the maid is asked to do a thing, or only how it stands.
enum class Order { Perform = 0, Query = 1 };

constexpr int kArts = 5;
constexpr const char* arts_icon[] = {"xlsx_txbjk.png", "npzy_q.png", "npzy_qi.png", "npzy_s.png", "npzy_h.png"};
constexpr Color kReadyColor{255, 255, 255};

// Looks the row up anew on each call, so it follows the current role id.
Row<MaidColumn> maid() {
    return rowAt<MaidColumn>(getRoleID());
}

// Zero is also an index into arts_icon, so cleared slots show the first picture rather than an
// empty one.
void clearArts() {
    for (int art = 0; art < kArts; ++art) maid().set(MaidColumn::Art1 + art, 0);
    maid().set(MaidColumn::GetGanwu, 0);
}

// Reading the number as unsigned lets one comparison bound it at both ends: 4 picks the last
// picture, while 5 leaves the icon as it was.
void showArt(ImageView& icon, MaidColumn column) {
    if (const unsigned art = maid().number(column); art < std::size(arts_icon)) icon.setPicture(arts_icon[art]);
}

}  // namespace

maidHouseScene::maidHouseScene(std::string layout)
    : BaseScene{std::move(layout)},
      m_dayTimer{getWidget().add<Label>()},
      m_artsTimer{label("Label_ganwulengquedate")},
      m_massageTimer{label("Label_anmolengquedate")} {
    button("maidhouse_massage_button").onRelease([this] { getData({HouseMassage, Order::Perform}); });
    button("maidhouse_arts_button").onRelease([this] { getData({HouseSetMaidArts, Order::Perform}); });
    button("maidhouse_realize_button").onRelease([this] { getData(HouseGetRealize); });
    button("maidhouse_upgrade_button").onRelease([] { make<maidUpgradeScene>("maid_upgrade_1.json")->runThisScene(); });
    Household::showMaid(image("maidhouse_maid"), label("maidhouse_maid_info"));

    // Hidden, as it runs only to tell afterCountDown when to ask for the new day.
    m_dayTimer.setVisible(false);
    // The timers are listed in the order of the CountDown enum, against which afterCountDown
    // compares its index.
    for (Label* timer : {&m_dayTimer, &m_artsTimer, &m_massageTimer}) startCountDown(*timer, kStopped);
}

void maidHouseScene::onEnter() {
    // An entry that finds any status but INITIAL sends nothing.
    if (std::exchange(m_actionStatus, BUSY) == INITIAL) {
        // Asked before the arts because onToday zeroes the columns that onArts fills; if its reply
        // came last, it would wipe the arts just received.
        getData(HouseSetMaidTodayArt);
        getData({HouseSetMaidArts, Order::Query});
        getData({HouseMassage, Order::Query});
    }
    BaseScene::onEnter();
}

void maidHouseScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case HouseSetMaidTodayArt: onToday(reply); break;
        case HouseSetMaidArts: onArts(reply); break;
        case HouseGetRealize: onCollected(reply); break;
        case HouseMassage: onMassage(reply); break;
        default: return;
    }
    Show();
}

void maidHouseScene::onToday(const ResponseData& reply) {
    startCountDown(m_dayTimer, reply.number(1));
    maid().set(MaidColumn::TodayArt, reply.number(2));
    clearArts();
    m_insightCount = reply.number(3);
    m_massageCount = reply.number(4);
}

void maidHouseScene::onArts(const ResponseData& reply) {
    startCoolDown(m_artsTimer, reply.number(1));
    // Parameters 2 to 6 carry the arts, so Art1 + 3 comes from parameter 5.
    for (int art = 0; art < kArts; ++art) maid().set(MaidColumn::Art1 + art, reply.number(2 + art));
    maid().set(MaidColumn::GetGanwu, reply.number(7));
}

// The sum credited is the reply's, not the one in the row, which is zeroed together with the arts.
void maidHouseScene::onCollected(const ResponseData& reply) {
    clearArts();
    addRoleMoney(getRoleID(), EMONEY::InnerForce, reply.number(1));
    m_insightCount = reply.number(2);
}

void maidHouseScene::onMassage(const ResponseData& reply) {
    startCoolDown(m_massageTimer, reply.number(1));
    m_rewardItem = reply.number(3);
    m_massageCount = reply.number(4);

    // Only 0 in parameter 2 hands the item over. With any other value its name is still shown, but
    // nothing is gained.
    const bool isGiven = reply.number(2) == 0;
    if (isGiven && m_rewardItem > 0) gainItems(format("%d,1", m_rewardItem));
}

// Zero or less leaves both the label's countdown and its colour untouched. Otherwise the waiting
// colour stays until afterCountDown restores kReadyColor.
void maidHouseScene::startCoolDown(Label& label, int seconds) {
    if (seconds <= 0) return;
    startCountDown(label, seconds);
    label.setColor(Household::kWaitingColor);
}

void maidHouseScene::afterCountDown(int index, float) {
    switch (index) {
        case kNewDay: return getData(HouseSetMaidTodayArt);
        case kArtsCoolDown: return m_artsTimer.setColor(kReadyColor);
        case kMassageCoolDown: return m_massageTimer.setColor(kReadyColor);
    }
}

void maidHouseScene::Show() {
    showArt(image("maidhouse_current_art"), MaidColumn::TodayArt);
    for (int art = 0; art < kArts; ++art) showArt(image(format("maidhouse_art%d", art + 1)), MaidColumn::Art1 + art);
    label("maidhouse_current_relalize").setText(maid().number(MaidColumn::GetGanwu));
    label("Label_anmonumber").setText(m_massageCount);
    label("Label_ganwunumber").setText(m_insightCount);
    label("Label_anmoitem").setText(m_rewardItem > 0 ? itemGetDataStr(m_rewardItem, ItemsInfoColumn::ItemName) : "");
}
