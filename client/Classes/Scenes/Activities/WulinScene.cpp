/*
 * Offers the activities as a strip of icons, with a panel that describes the selected one and a
 * button that enters it. The constructor builds the strip from buttonInfoArray, leaving out what
 * the role may not use yet, and selects the first cell. Selecting sets m_selected, on which the
 * enter button then acts. Gift codes are the exception among the activities: they are typed and
 * redeemed in this scene, while the others open a scene of their own.
 */
#include "client/Classes/Scenes/Activities/WulinScene.h"

#include "client/Classes/DataStructs/ActivityData.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Activities/C7DayGiftScene.h"
#include "client/Classes/Scenes/Activities/CMoneyTreeScene.h"
#include "client/Classes/Scenes/Activities/COnlineAwardScene.h"
#include "client/Classes/Scenes/Activities/CdailyTaskScene.h"
#include "client/Classes/Scenes/Activities/ChouqianScene.h"
#include "client/Classes/Scenes/Activities/CtaoismBuyScene.h"
#include "client/Classes/Scenes/Ladder/tianti_Scene.h"
#include "client/Classes/Scenes/Shop/IngotShopSecne.h"
#include "client/Classes/Scenes/Shop/shopScene.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/KelUtilities/Widgets.h"

using namespace engine;

namespace {

// The values serve as indexes into buttonInfoArray and as the tags of the strip's cells. A new
// activity needs its entry at the same place in both, and a case in enterButtonRelease.
enum Activity {
    kGiftCode,
    kSevenDayGift,
    kOnlineAward,
    kIngotShop,
    kMoneyTree,
    kLottery,
    kLadder,
    kBlackMarket,
    kTaoBuying,
    kDailyTasks,
};

struct buttonInfo {
    const char* cell;
    const char* icon;
    const char* title;
    const char* description;
    const char* enterButton;
    const char* enterButtonPressed;
    /// From which the strip offers the activity.
    int level;
};

/// In the order of `Activity`.
constexpr buttonInfo buttonInfoArray[] = {
    {"wljm_cdkey_an.png", "iconqsx_005.png", "wljm_cdkey_wz.png", "活动内容：输入兑换码，即可获得丰厚大礼包！",
     "wljm_lq.png", "wljm_lq_p.png", 0},
    {"wljm_qrl_an.png", "iconqsx_015.png", "wljm_qrl_wz.png", "活动内容：开服即日起，累积登入7天，即可领取所有奖励！",
     "wljm_jrqrl.png", "wljm_jrqrl_p.png", 1},
    {"wljm_dll_an.png", "iconqsx_020.png", "wljm_dll_wz.png", "活动内容：在线时间越长领取的奖励越丰厚",
     "wljm_jrdll.png", "wljm_jrdll_p.png", 1},
    {"wljm_ybsc_an.png", "iconqsx_004.png", "wljm_ybsc_wz.png",
     "活动内容：出售门客秘籍、高品质的神兽宝箱、高品质的门客宝箱，需使用黄金购买！", "wljm_jrybsc.png",
     "wljm_jrybsc_p.png", 0},
    {"wljm_yqs_an.png", "iconqsx_009.png", "wljm_yqs_wz.png", "活动内容：每日摇一摇，钱从树上掉！", "wljm_jryqs.png",
     "wljm_jryqs_p.png", 16},
    {"wljm_tmsg_an.png", "iconqsx_007.png", "wljm_tmsg_wz.png", "活动内容：命里有时终须有，命里无时莫强求。天降福临！",
     "wljm_jrtmsg.png", "wljm_jrtmsg_p.png", 24},
    {"wljm_tt_an.png", "iconqsx_014.png", "wljm_tt_wz.png",
     "活动内容：爬天梯，争第一！每日零点结算，排名越高奖励越丰厚。", "wljm_jrtt.png", "wljm_jrtt_p.png", 21},
    {"wljm_hs_an.png", "iconqsx_003.png", "wljm_hs_wz.png",
     "活动内容：出售高级装备、门客令、武功书锦囊等稀有物品，使用少量黄金即可买到，每隔一段时间自动刷新",
     "wljm_jrhs.png", "wljm_jrhs_p.png", 21},
    {"wljm_yljh_an.png", "iconqsx_008.png", "wljm_yljh_wz.png", "活动内容：游历江湖，积攒阅历。", "wljm_jryljh.png",
     "wljm_jryljh_p.png", 23},
    {"wljm_mrrw_an.png", "iconqsx_008.png", "wljm_mrrw_wz.png", "活动内容: 每日任务，获得大礼", "wljm_jrmrrw.png",
     "wljm_jrmrrw_p.png", 31},
};

constexpr Rect kStripArea{{130, 69}, {1024, 96}};
// A cell and its gap take 132.5, so eight cells need 8 * 96 + 7 * 36.5 = 1023.5 and just fit the
// strip's width of 1024. Further ones are reached by scrolling.
constexpr ListControl::Grid kGrid{.cell = {96, 96}, .gap = {36.5f, 0}, .order = E_LISTCONTROL_DIR::ColumnsFirst};
constexpr float kKeyboardTapSeconds = 0.01f;

// Tells whether the role's level reaches the entry's. At level 20 the money tree (16) is offered
// and the ladder (21) is not. The strip asks this only while it is being built, so a level gained
// later does not change an existing strip.
bool isOffered(int activity) {
    if (getRoleLevel() < buttonInfoArray[activity].level) return false;
    if (activity != kSevenDayGift) return true;
    const auto gift = CActivity7DayGift::create(getRoleID());
    // The seven-day gift disappears once all of it has been received. A role without a record of
    // it still gets the offer.
    return !gift || !gift->isRecvAllGift();
}

}  // namespace

WulinScene::WulinScene(std::string layout) : BaseScene{std::move(layout)} {
    // The strip must exist, with its release handler attached, before a cell can be selected. The
    // gift code's level of 0 lets it lead the strip.
    createButtonsList();
    m_buttonsList->selectItemCell(0);

    button("Button_huodong").onRelease({this, &WulinScene::enterButtonRelease});
    button("Button_xzf").onRelease({this, &WulinScene::leftRelease});
    button("Button_xyf").onRelease({this, &WulinScene::rightRelease});
    label("Label_CDK").onTap({this, &WulinScene::cdkeyInsert});
}

// The strip

void WulinScene::createButtonsList() {
    widget("Panel_huodong").setVisible(false);
    auto& view = UIExtScrollView::addTo(widget("Panel"), kStripArea, ScrollDirection::Horizontal);
    view.setName("UIExtScrollView");
    m_buttonsList = ListControl::create(view, kGrid);
    m_buttonsList->addCellReleaseEvent({this, &WulinScene::lstRelease});

    for (int activity = 0; activity < std::ssize(buttonInfoArray); ++activity) {
        if (!isOffered(activity)) continue;
        const auto cell = createButtonCell(buttonInfoArray[activity].cell, "txtbzz.png");
        // Skipped activities shift the cells that follow, so a cell's position does not tell its
        // activity. The tag does, and lstRelease reads it.
        cell->setTag(activity);
        m_buttonsList->addItemCell(cell);
    }
}

Ref<UIItemCell> WulinScene::createButtonCell(const std::string& image, const std::string& selectedImage) {
    auto cell = make<UIItemCell>();
    cell->setSize(kGrid.cell);
    cell->setBgImage(image);
    cell->setSelectImage(selectedImage);
    // The selection picture gets the cell's size and the background's position, so that it covers
    // the icon exactly. The adaptation to the window comes last, when all the sizes are set.
    cell->selectImage().setSize(kGrid.cell);
    cell->selectImage().setPosition(cell->bgImage().position());
    adaptToWindow(*cell);
    return cell;
}

void WulinScene::lstRelease() {
    const UIItemCell* cell = m_buttonsList->getSelectItemCell();
    // With nothing selected, the panel and m_selected keep their last values.
    if (!cell) return;

    m_selected = cell->tag();
    const buttonInfo& info = buttonInfoArray[m_selected];
    image("ImageView").setPicture(info.title);
    image("ImageView_nvpu").setPicture(info.icon);
    label("TextArea_miaosu").setText(info.description);
    button("Button_huodong").setPictures(info.enterButton, info.enterButtonPressed);
    // The code's input panel belongs to the gift code alone and is hidden for the other
    // activities.
    widget("Panel_sdk").setVisible(m_selected == kGiftCode);
}

void WulinScene::enterButtonRelease() {
    switch (m_selected) {
        case kGiftCode: return redeemCode();
        case kSevenDayGift: return make<C7DayGiftScene>("SevenCeremony_1.json")->runThisScene();
        case kOnlineAward: return make<COnlineAwardScene>("OnlineAwards_1.json")->runThisScene();
        case kMoneyTree: return make<CMoneyTreeScene>("moneyTree_1.json")->runThisScene();
        case kLottery: return make<ChouqianScene>("cohuqian_1.json")->runThisScene();
        case kTaoBuying: return make<CtaoismBuyScene>("taoismBuy_1.json")->runThisScene();
        case kDailyTasks: return make<CdailyTaskScene>("richangrenwu_1.json")->runThisScene();
        case kIngotShop: return make<IngotShopSecne>("shangchengjiemian.json")->runThisScene();
        case kLadder: return make<tianti_Scene>()->runThisScene();
        case kBlackMarket: return make<shopScene>("shop_1.json", shopScene::kBlackMarket)->runThisScene();
    }
}

// Gift codes

/// The placeholder has taken the tap that was meant for the field below it, so the tap is made again.
void WulinScene::cdkeyInsert(Widget& placeholder) {
    // Hidden before the tap is repeated, or the placeholder would take it again instead of the
    // field below.
    placeholder.setVisible(false);
    KelUtilities::sendTouchBegin(placeholder.touchPoints().start);
    // The touch ends in a later call, 0.01 s after it began, so that the field gets a press and a
    // release as from a finger.
    scheduleOnce({this, &WulinScene::cdkeyclick}, kKeyboardTapSeconds);
}

void WulinScene::cdkeyclick() {
    // The hidden label still holds the point where it was touched. Ending at the very point where
    // the touch began makes it a tap and not a drag.
    KelUtilities::sendTouchEnd(label("Label_CDK").touchPoints().start);
}

void WulinScene::redeemCode() {
    // Whoever reads a code can redeem it, so it stays out of the log.
    KEL_LOG("cdkey : ");
    // Trimmed first, so that a code of nothing but spaces counts as empty and is answered with a
    // message instead of a request.
    const std::string code = KelUtilities::trim(textField("TextField_cdk").text());
    if (code.empty()) return ShowExcepMessage("请输入兑换码！");
    getData(urlParams{RecvCdkey}.addUrlParam("1", code));
}

void WulinScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // Only an accepted gift code is handled here; a refusal or a reply to another request gives
    // nothing.
    if (showIfRefused(reply) || reply.code() != RecvCdkey) return;

    // The reply names the item, and one of it is granted.
    gainItems(reply.number(1), 1);
}
