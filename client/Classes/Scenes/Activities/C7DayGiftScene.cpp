/*
 * Runs the screen of login gifts, with a card for each gift day, the gifts of the selected day and
 * a collect button. The info reply is imported into the table, `initData` takes a view of the
 * role's row and selects day 1, and the base class then redraws. Tapping a card changes `m_day`
 * and redraws everything. A collected gift goes to the bag and is marked in the row, after which
 * only the button is refreshed.
 */
#include "client/Classes/Scenes/Activities/C7DayGiftScene.h"

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/ItemData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"

using namespace engine;

namespace {

using Info = Activity7daygiftInfoColumn;

constexpr int kGiftsPerDay = 4;
constexpr int kCardZ = 1;
constexpr int kChosenCardZ = 7;
constexpr float kChosenCardScale = 1.1f;
constexpr Color kDaysColor{0, 255, 0};

// Needs the day columns to be consecutive. Days count from 1, so day 3 is `Day1Utc` + 2.
Activity7daygiftColumn columnOf(int day) {
    return Activity7daygiftColumn::Day1Utc + (day - 1);
}

}  // namespace

void C7DayGiftScene::childCreator() {
    for (int day = 1; day <= kGiftDays; ++day) {
        widget(format("ImageView_Crad_%d", day)).onTap({this, &C7DayGiftScene::c7DayGift_Card_Release});
    }
    button("Button_ReceiveAwards").onRelease({this, &C7DayGiftScene::check_recv_Button});
    getData(Get7DayGiftInfo);
}

void C7DayGiftScene::onReply(const ResponseData& reply) {
    switch (reply.code()) {
        case Get7DayGiftInfo: return onInfo(reply);
        case Recv7DayGift: return onGiftReceived(reply);
        default: return;
    }
}

void C7DayGiftScene::onInfo(const ResponseData& reply) {
    // The import has to come first, as `initData` looks the role's row up in this table.
    putJsonRecToDataset(reply.getParamData(1), Activity_7DayGift_UInstacne());
    initData();
}

void C7DayGiftScene::onGiftReceived(const ResponseData& reply) {
    std::vector<std::pair<int, int>> gains;
    for (int gift = 1; gift <= kGiftsPerDay; ++gift) {
        // Number 1 of the reply is the day, and the pairs of id and count follow: gift 1 in
        // numbers 2 and 3, gift 4 in 8 and 9. Equipment records are numbered separately, by gift.
        const int id = reply.number(2 * gift);
        const int count = reply.number(2 * gift + 1);
        // An empty slot goes neither into the bag nor into the dialog.
        if (count <= 0) continue;
        addGain(id, count, reply.getParamData(gift));
        gains.emplace_back(id, count);
    }
    const int day = reply.number(1);
    // The day comes from the reply and selects a column, so it is checked first. Any value but 0
    // marks the day as taken, and the day number serves as one.
    if (m_gift && day >= 1 && day <= kGiftDays) m_gift->setDataParam(columnOf(day), day);
    refreshButtonStatus();
    dlgOpenBox(gains);
}

void C7DayGiftScene::initData() {
    // Without a row the login days are 0, and `refreshButtonStatus` then treats every day as not
    // reached.
    m_gift = CActivity7DayGift::create(getRoleID());
    m_loginDays = m_gift ? m_gift->getDataParam(Activity7daygiftColumn::LoginDayCount) : 0;
    m_day = 1;
}

void C7DayGiftScene::refreshUI() {
    initUI();
    refreshButtonStatus();
}

void C7DayGiftScene::initUI() {
    label("Label_Signindays").setText(m_loginDays);
    label("Label_Signindays").setColor(kDaysColor);
    initCard();
    initBoxUI();
}

// Puts picture, scale and depth of all cards back to normal, which also undoes the highlight of
// the card chosen before.
void C7DayGiftScene::initCard() {
    for (int day = 1; day <= kGiftDays; ++day) {
        ImageView& card = image(format("ImageView_Crad_%d", day));
        card.setPicture("qrl_dk01.png");
        KelUtilities::autoScale(card);
        widget(format("Panel_Card_%d", day)).setZ(kCardZ);
        image(format("ImageView_Goods_%d", day)).setPicture(Activity7DayGiftInfoGetDataStr(day, Info::CardItemIcon));
        image(format("ImageView_%d", day))
            .setPicture(qualityFrame(Activity7DayGiftInfoGetDataParam(day, Info::CardItemQuality)));
    }
}

void C7DayGiftScene::initBoxUI() {
    for (int box = 1; box <= kGiftsPerDay; ++box) {
        // Item columns are two apart, so box 3 reads `ItemId1` + 4.
        const int itemId = Activity7DayGiftInfoGetDataParam(m_day, Info::ItemId1 + 2 * (box - 1));
        const int quality = itemGetDataParam(itemId, ItemsInfoColumn::Quality);
        image(format("ImageView_kk_%d", box)).setPicture(itemGetDataStr(itemId, ItemsInfoColumn::ItemIcon));
        image(format("Box_ImageView_0%d", box)).setPicture(qualityFrame(quality));
        Label& name = label(format("Label_ItemsName_%d", box));
        name.setText(itemGetDataStr(itemId, ItemsInfoColumn::ItemName), qualityColor(quality));
    }
}

// Tells three states apart. With 3 login days, day 2 shows the button while its column is 0 and
// the "taken" picture after that, and day 4 shows the other picture. `reached` is false without a
// row, which keeps `m_gift` from being read when empty.
void C7DayGiftScene::refreshButtonStatus() {
    const bool reached = m_gift && m_loginDays >= m_day;
    const bool waiting = reached && m_gift->getDataParam(columnOf(m_day)) == 0;
    button("Button_ReceiveAwards").setVisible(waiting);
    image("ImageView_ylq").setVisible(!waiting);
    image("ImageView_ylq").setPicture(reached ? "qrl_ylq.png" : "qrl_scwd.png");
}

// Until a card is tapped, none stands out, though the first day's gifts are shown.
void C7DayGiftScene::c7DayGift_Card_Release(Widget& card) {
    m_day = lastDigitOf(card);
    // Must run before the lines below, because `initCard` resets every card and would wipe out the
    // highlight.
    refreshUI();
    KEL_LOG("C7DayGiftScene : %s", card.name().c_str());
    widget(format("Panel_Card_%d", m_day)).setZ(kChosenCardZ);
    image(card.name()).setPicture("qrl_dk02.png");
    KelUtilities::autoScale(card, kChosenCardScale);
}
