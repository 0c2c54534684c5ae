/*
 * Runs the day's row of timed reward boxes. A reply with the award state is imported into the
 * dataset, and initData turns the stored row into m_award and m_secondsLeft. A tap only sends a
 * request; the reward, the opened mark and the next wait are applied when onBoxOpened gets the
 * reply. No method here calls refreshUI, so redrawing after a reply is left to the base class.
 */
#include "client/Classes/Scenes/Activities/COnlineAwardScene.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/KelData/KelUtilities/KelLog.h"

using namespace engine;

namespace {

constexpr int kOpenedMarkZ = 10;

// Needs the box columns to follow Id1 without a gap: box 3 gives Id1 + 2.
ActivityOnlineAwardColumn columnOf(int box) {
    return ActivityOnlineAwardColumn::Id1 + (box - 1);
}

}  // namespace

void COnlineAwardScene::childCreator() {
    for (int box = 1; box <= kOnlineBoxes; ++box) {
        // One handler serves all the boxes and reads the number back from the widget's name, so
        // the name must end in the box's digit.
        widget(format("ImageView_zbk_%d", box)).onRelease({this, &COnlineAwardScene::check_recv_Button});
    }
    getData(GetOnlineAwardInfo);
}

void COnlineAwardScene::onReply(const ResponseData& reply) {
    switch (reply.code()) {
        case GetOnlineAwardInfo: return onInfo(reply);
        case RecvOnlineAward: return onBoxOpened(reply);
        default: return;
    }
}

void COnlineAwardScene::onInfo(const ResponseData& reply) {
    // The import must come first, as initData reads the role's row from that dataset.
    putJsonRecToDataset(reply.getParamData(1), activity_online_award_U_Instance());
    initData(std::max(reply.number(1), 0));
}

void COnlineAwardScene::onBoxOpened(const ResponseData& reply) {
    const int box = reply.number(1);
    // columnOf does no range check, so a bad box number has to stop here, before anything is
    // credited.
    if (!m_award || box < 1 || box > kOnlineBoxes) return;

    addRoleMoney(getRoleID(), static_cast<EMONEY>(reply.number(2)), reply.number(3));
    if (const int itemId = reply.number(4)) addGain(itemId, reply.number(5), reply.getParamData(1));
    m_award->setDataParam(columnOf(box), box);
    m_secondsLeft = std::max(reply.number(6), 0);
}

void COnlineAwardScene::initData(int secondsCounted) {
    m_award = COnlineaward_U::create(getRoleID());
    const int wait = m_award ? m_award->getDataParam(ActivityOnlineAwardColumn::WaitingTime) : 0;
    // Never negative: a wait of 300 with 120 counted leaves 180, while 400 counted leaves 0.
    m_secondsLeft = std::max(wait, secondsCounted) - secondsCounted;
}

void COnlineAwardScene::refreshUI() {
    initUI();
    refreshButtonStatus();
}

void COnlineAwardScene::initUI() {
    for (const char* name : {"Label_sj1", "Label_sj3"}) widget(name).setVisible(false);
    initBoxUI();
}

void COnlineAwardScene::initBoxUI() {
    using enum ActivityOnlineAwardInfoColumn;
    for (int box = 1; box <= kOnlineBoxes; ++box) {
        const int quality = GetActivityonlineawardinfoSysDataParam(box, Quality);
        image(format("ImageView_zb_%d", box)).setPicture(GetActivityonlineawardinfoSysDataStr(box, Icon));
        image(format("ImageView_zbk_%d", box)).setPicture(qualityFrame(quality));
        Label& name = label(format("Label_%d", box));
        name.setText(GetActivityonlineawardinfoSysDataStr(box, Name), qualityColor(quality));
    }
}

void COnlineAwardScene::refreshButtonStatus() {
    if (!m_award) return;
    const int opened = m_award->getHasOpen();
    // The last box stays sealed until all the others are open: of nine, 7 opened keeps it shut and
    // 8 frees it.
    const bool sealed = opened < kOnlineBoxes - 1;
    label("Label_MedianArray").setText(opened);
    widget("ImageView_bagua").setVisible(sealed);

    for (int box = 1; box <= kOnlineBoxes; ++box) {
        const bool isOpen = m_award->getDataParam(columnOf(box)) != 0;
        Widget& mark = widget(format("ImageView_ylq_%d", box));
        mark.setZ(kOpenedMarkZ);
        mark.setVisible(isOpen);
        widget(format("ImageView_zbk_%d", box)).setTouchable(!isOpen && !(sealed && box == kOnlineBoxes));
    }
    if (opened == kOnlineBoxes) m_secondsLeft = 0;
    coolDown();
}

void COnlineAwardScene::coolDown() {
    label("Label_sj2").setColor(m_secondsLeft > 0 ? TextColor::Red : TextColor::White);
    startCountDown(label("Label_sj2"), m_secondsLeft);
}

void COnlineAwardScene::afterCountDown(int, float) {
    label("Label_sj2").setColor(TextColor::White);
    KEL_LOG("^^^^^……………………………………");
}

void COnlineAwardScene::check_recv_Button(Widget& box) {
    const int number = lastDigitOf(box);
    KEL_LOG("COnlineAwardScene : %s", box.name().c_str());
    KEL_LOG("index  : %d", number);
    getData({RecvOnlineAward, number});
}
