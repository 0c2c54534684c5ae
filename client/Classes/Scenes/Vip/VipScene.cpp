/*
 * Runs the VIP screen: it binds the buttons, slides between pages, shows the level and its
 * progress, and claims gifts. The constructor creates the lists and the first recharge gift, and
 * onEnter fills in whatever depends on the role's current state. A claim goes out as a
 * RecvVipReward request; its reply updates the local VIP record and then redraws the part that
 * shows that kind of gift. m_actionStatus is shared by the page slide, the replies and closing,
 * which is refused while it is BUSY.
 */
#include "client/Classes/Scenes/Vip/VipScene.h"

#include <algorithm>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Vip/RechargeScene.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/Classes/Utilities/Tabs.h"
#include "client/KelData/Controls/Toasts.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// A tab of the page of recharge gifts. The open one has the tag 1.
struct GiftTab {
    const char* widget;
    const char* openPicture;
    const char* closedPicture;
    const char* panel;
};
constexpr GiftTab kGiftTabs[] = {
    {"ImageView_firstpay", "lable_firstpay.png", "lable_firstpay_d.png", "Panel_firstpay"},
    {"ImageView_everyday_d", "lable_everyday.png", "lable_everyday_d.png", "Panel_everyday"},
};

constexpr int kFull = 100;
constexpr int kFirstRecharge = 1;
constexpr Vec2 kFirstGiftPlace{350, 150};
constexpr Vec2 kFirstGiftStep{150, 0};
constexpr int kFirstGiftNameSize = 26;

}  // namespace

VipScene::VipScene() : BaseScene{"vip.json"} {
    const std::pair<std::vector<const char*>, void (VipScene::*)()> bindings[] = {
        {{"Button_czan_2", "Button_czan_3"}, &VipScene::onMovePanel01ReleaseEvent},
        {{"Button_lban", "Button_lban_3"}, &VipScene::onMovePanel02ReleaseEvent},
        {{"Button_czlibao_1", "Button_czlibao_2"}, &VipScene::onMovePanel03ReleaseEvent},
        {{"gb_2", "gb_3"}, &VipScene::gbClose},
        {{"Button_cz", "Button_cz_2", "Button_cz_3", "Button_cz_4"}, &VipScene::onRechargeButtonReleaseEvent},
    };
    // The same action has a button on several pages, so each handler is bound to a group of names.
    for (const auto& [names, handler] : bindings) {
        for (const char* name : names) button(name).onRelease({this, handler});
    }
    image("ImageView_firstpay").onTap({this, &VipScene::onFirstPayImageViewReleaseEvent});
    image("ImageView_everyday_d").onTap({this, &VipScene::onEveryDayImageViewReleaseEvent});
    image("FirstRewardImageView").onTap({this, &VipScene::onFirstRewardImageViewReleaseEvent});

    // The lists must exist before onEnter, whose refresh functions use them without a null check.
    createVipRewardsList();
    createEverydayPayList();
    createFirstRechargeGift();
}

// A recharge may have changed any of this.
void VipScene::onEnter() {
    const CVipu_U vip{getRoleID()};
    showLevel(vip.level());
    showProgress(vip);
    showFirstRechargeStatus();
    refreshVipRewardsCell();
    refreshEverydayPayCell();
    BaseScene::onEnter();
}

void VipScene::gbClose() {
    if (m_actionStatus == BUSY) return;
    closeThisScene();
    KelControls::clearMsgLst();
}

// Replies

void VipScene::onProcessNetworkData(Object*, String* text) {
    // Reset before the refusal check, so that a refused request does not leave the screen unable
    // to close.
    m_actionStatus = WAITING;
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;
    if (reply.code() == RecvVipReward) onRewardReceived(reply);
}

// The reply's numbers 1 and 2 are the kind of gift and its level or tier. RecvAward has to come
// before the redraw, since the refresh functions read the status afresh from the VIP record.
void VipScene::onRewardReceived(const ResponseData& reply) {
    const VipAward kind{reply.number(1)};
    CVipu_U{getRoleID()}.RecvAward(kind, reply.number(2));
    UDataReader::putDatasToDataset(reply, equip_uInstance());
    gainItems(reply.getParamStr(1));
    KelControls::showScrollingText("领取成功！");

    // Level and daily gifts share one list, so either kind rebuilds it.
    switch (kind) {
        case VipAward::Level:
        case VipAward::Day: return refreshVipRewardsCell();
        case VipAward::DayRecharge: return refreshEverydayPayCell();
        case VipAward::FirstRecharge: return showFirstRechargeStatus();
    }
}

// Pages and tabs

void VipScene::showPage(Page page) {
    // Stays BUSY until the slide reports its end to onActionEnd; gbClose does nothing meanwhile.
    m_actionStatus = BUSY;
    Tabs::slideToPage(widget("Panel_Menu"), page, {this, &VipScene::onActionEnd});
}

void VipScene::onActionEnd() {
    m_actionStatus = WAITING;
}

// Goes through every tab, so opening one also closes the other and hides its panel. Tabs are
// matched by widget name, which must agree with kGiftTabs.
void VipScene::openTab(const Widget& tapped) {
    for (const GiftTab& tab : kGiftTabs) {
        const bool isOpen = tapped.name() == tab.widget;
        image(tab.widget).setTag(isOpen ? 1 : 0);
        image(tab.widget).setPicture(isOpen ? tab.openPicture : tab.closedPicture);
        widget(tab.panel).setVisible(isOpen);
    }
}

void VipScene::onRechargeButtonReleaseEvent() {
    make<RechargeScene>("recharge_1.json")->runThisScene();
}

// The level

void VipScene::showLevel(int level) {
    for (const char* name : {"Button_lban", "Button_czlibao_1"}) button(name).setVisible(level > 0);
    // At level 0 no badge matches and all are hidden.
    for (int each = 1; each <= GetMaxVipLevel(); ++each) widget(format("Button_vip%d", each)).setVisible(each == level);
    atlas("LabelAtlas_vip").setText(std::to_string(level));
    // The number is padded to two digits: level 3 uses lb_vip03.png. Level 0 leaves the picture
    // unchanged.
    if (level > 0) image("LabelAtlas_vip_2").setPicture(format("lb_vip%02d.png", level));
}

void VipScene::showProgress(const CVipu_U& vip) {
    const auto [gained, needed] = getExpStatus(vip.getDataParam(VipColumn::Exp));
    const bool isAtTop = vip.level() >= GetMaxVipLevel();
    for (const char* name : {"Label_vip_jd1", "Label_vip_jd2"}) {
        label(name).setText(format("%d/%d", gained, needed));
        label(name).setVisible(!isAtTop);
    }

    // Multiplies before dividing, as whole-number division would otherwise give 0 until the bar is
    // full: 250 of 1000 gives 25. The clamp holds the result within 0 to 100, and the test avoids
    // dividing by zero.
    const int percent = needed > 0 ? std::clamp(gained, 0, needed) * kFull / needed : 0;
    for (const char* name : {"LoadingBar_vip", "LoadingBar_vip_2"}) {
        loadingBar(name).setPercent(isAtTop ? kFull : percent);
    }

    // With 250 of 1000 gained at level 2, the text asks for 750 more to reach VIP 3. A negative
    // gain counts as 0, so the remainder never exceeds the whole step.
    const std::string outlook =
        isAtTop ? "恭喜！您已经是最土豪的VIP！！"
                : format("还需充值%d黄金自动升级VIP%d", needed - std::max(gained, 0), vip.level() + 1);
    for (const char* name : {"Label_1", "Label_2"}) label(name).setText(outlook);
}

// The gift for the first recharge

void VipScene::createFirstRechargeGift() {
    const itemNumReparse gift = getVipTimesAward(kFirstRecharge);
    for (int index = 0; index < gift.size(); ++index) {
        const auto [id, count] = gift.getItemNum(index);
        // A skipped entry still uses up its index, so its label stays untouched and its place
        // among the icons stays empty.
        if (id == 0) continue;

        Label& line = label(format("Label0%d", index + 1));
        line.setText(format("%s : %s", itemGetDataStr(id, ItemsInfoColumn::ItemName).c_str(),
                            itemGetDataStr(id, ItemsInfoColumn::ItemDesc).c_str()));
        line.setVisible(true);

        // Index 0 stands at x 350 and index 1 at 500, both at y 150.
        const auto icon =
            Controls::createItemControl(kFirstGiftPlace + kFirstGiftStep * static_cast<float>(index),
                                        {.itemId = id, .count = count, .nameFontSize = kFirstGiftNameSize});
        adaptToWindow(*icon);
        widget("Panel_firstpay").addChild(icon);
    }
}

void VipScene::onFirstRewardImageViewReleaseEvent() {
    getData({RecvVipReward, VipAward::FirstRecharge});
}

void VipScene::showFirstRechargeStatus() {
    // Works in one direction only: once the gift is taken, the picture changes and taps stop.
    // Before that, the image keeps the look it already has.
    if (CVipu_U{getRoleID()}.getFirstRechargeRewardStatus() == 0) return;
    image("FirstRewardImageView").setPicture("lb_ylq.png");
    image("FirstRewardImageView").setTouchable(false);
}
