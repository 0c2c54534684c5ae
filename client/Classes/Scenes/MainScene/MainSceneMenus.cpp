// The player's own controls on the hub: the menus, what each level opens, the role's panel and the music switch.

#include <algorithm>
#include <map>

#include "client/Classes/DataStructs/ActivityData.h"
#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/TaoismData.h"
#include "client/Classes/Scenes/Activities/WulinScene.h"
#include "client/Classes/Scenes/Bag/bg_Scene.h"
#include "client/Classes/Scenes/Beasts/ys_Scene.h"
#include "client/Classes/Scenes/Formation/PrepareForWarScene.h"
#include "client/Classes/Scenes/House/houseScene.h"
#include "client/Classes/Scenes/Mail/MailSecne.h"
#include "client/Classes/Scenes/MainScene/MainScene.h"
#include "client/Classes/Scenes/Partners/xlsx_Scene.h"
#include "client/Classes/Scenes/Role/RolePropertyScene.h"
#include "client/Classes/Scenes/Role/TaoHeartScene.h"
#include "client/Classes/Scenes/Skills/RoleSkillScene.h"
#include "client/Classes/Scenes/Vip/RechargeScene.h"
#include "client/Classes/Scenes/Vip/VipScene.h"
#include "client/Classes/Scenes/WorldMap/WorldMapScene.h"
#include "client/Classes/Utilities/JniFunctions.h"
#include "client/KelData/Controls/UIDialog.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

// Shared by the button and the sign that the realm can be raised, so the sign does not appear
// before the button.
constexpr int kTaoHeartLevel = 8;
// One level for the button, its round and its number, which appear together.
constexpr int kEliteLevel = 18;
// Reaching this level makes the hub ask for the festivals. It equals the first entry of
// kFestivalLevels in MainSceneNotices.cpp, and the two should change together.
constexpr int kFestivalLevel = 25;

// Widgets of the layout with the role's level from which they are visible. checkButtonState
// applies the table in both directions, so a widget below its level is hidden.
constexpr std::pair<const char*, int> kShownFromLevel[] = {
    {"Button_yueli", kTaoHeartLevel},
    {"Button_wugong", 9},
    {"zjm_cd", kEliteLevel},
    {"ImageView_chuangdangRound", kEliteLevel},
    {"Label_chuangdangNumber", kEliteLevel},
    {"zjm_zy", 25},
};

/// The level from which each activity is counted, the seven-day gift aside.
constexpr int kActivityLevels[] = {0, 0, 0, 0, 13, 16, 21, 21, 23};

// Shown on reaching exactly that level. A level without an entry, such as 15, brings no dialog.
const std::map<int, const char*> kLevelNotes = {
    {12, "【门客招募】功能开启！您可以主界面的客栈找到该功能。【结阵】功能开启！您可以在主界面找到该功能。"},
    {13, "【商店】功能开启！您可以在主界面的商人身上找到该功能。"},
    {14, "【门客段位功】能开启！您可以在门客界面中找到该功能。提升段位可明显提升门客属性。"},
    {16, "【摇钱树】功能开启！您可以在主界面的武林中找到该功能。"},
    {18, "【闯荡】功能开启！您可以在主界面找到该功能。闯荡可以获得各种资源和道具。"},
    {21, "【黑市】功能开启！您可以在主界面的武林中找到该功能。【天梯】功能开启！您可以在主界面的武林中找到该功能。"},
    {23, "【游历江湖】功能开启！您可以在主界面的武林中找到该功能。"},
    {24,
     "【天命所归】玩法开启！您可以在主界面的武林中找到该功能。"
     "【门客资质】功能开启！您可以在门客界面中找到该功能。提升资质可明显提升门客属性。"},
    {25,
     "【挑战】功能开启！您可以在主界面找到该功能。"
     "【宅院】功能开启！您可以在主界面找到该功能。宅院中开放大厅、女仆宅院、金元宝树功能"},
    {26, "【门客技能】学习开启！您可以在门客界面中找到该功能。学习主动技能能有效提升门客的战斗能力。"},
    {27, "【无尽挑战】功能开启！您可以在主界面找到该功能。"},
    {28, "【金元宝树】功能开启！您可以在主界面的宅院中找到该功能。"},
    {29, "【门客精修星盘】功能开启！您可以在门客界面中找到该功能。精修星盘可明显提升门客属性。"},
    {30, "【装备打孔镶嵌】功能开启！您可以在主界面铁匠身上的装备培养找到该功能。"},
    {32, "【门客被动技能】开启！您可以在门客界面中找到该功能。学习被动技能可有效提升门客的作战能力。"},
    {33, "【装备打造】、【装备转职】功能开启！您可以在主界面铁匠身上的橙装打造找到该功能。"},
    {34, "【装备分解】、【装备加固】功能开启！您可以在主界面铁匠身上的装备改造找到该功能。"},
};

// The number beside the activities' button. At level 16 the four entries of 0 and those of 13 and
// 16 count, which makes 6, or 7 while there are gifts left.
int openActivityCount(int roleLevel) {
    const auto gift = CActivity7DayGift::create(getRoleID());
    // Without gift data the gifts count as still to be had.
    const bool giftsLeft = !gift || !gift->isRecvAllGift();
    // The bool adds 0 or 1 to the count.
    return giftsLeft + std::ranges::count_if(kActivityLevels, [&](int level) { return roleLevel >= level; });
}

// True when the points held cover what the current realm asks for, equality included.
bool canRaiseRealm() {
    const int points = getRoleDataParm(getRoleID(), RoleColumn::Taoism);
    const int needed = taoismGetLvUpdateTaoism(getRoleDataParm(getRoleID(), RoleColumn::TaoismId));
    return points >= needed;
}

// Besides answering, this tells the player what is missing, so it belongs in the handler of a
// press and not in a routine check.
bool hasBeastOrRefuse() {
    if (RoleAnimals{getRoleID()}.getAnimalNum() > 0) return true;
    BaseScene::ShowExcepMessage("还没有神兽，请到客栈，邀请驯兽师捕获神兽！");
    return false;
}

// The same for partners, with its message shown on refusal.
bool hasPartnerOrRefuse() {
    if (getPartnerNum() > 0) return true;
    BaseScene::ShowExcepMessage("还没有门客，请到客栈，招募门客！");
    return false;
}

}  // namespace

// Ties the layout's buttons to their handlers. The names are those of the layout, so renaming a
// button there means changing it here too.
void MainScene::bindMenus() {
    const std::pair<const char*, void (MainScene::*)()> handlers[] = {
        {"zjm_xshd", &MainScene::ingotShopDisplay},
        {"zjm_wl", &MainScene::wulinShopDisplay},
        {"zjm_cz", &MainScene::rechargeDisplay},
        {"zjm_zj", &MainScene::zjm_zjsxDisplay},
        {"zjm_bz", &MainScene::zjm_bzDisplay},
        {"zjm_sz", &MainScene::zjm_setup},
        {"zjm_bg", &MainScene::zjm_bgDisplay},
        {"Button_wugong", &MainScene::roleSkillDisplay},
        {"Button_yueli", &MainScene::roleTaoHeartDisplay},
        {"zjm_zy", &MainScene::zjm_houseDisplay},
        {"zjm_xl", &MainScene::zjm_xlDisplay},
        {"zjm_ys", &MainScene::zjm_ysDisplay},
        {"zjm_ysjbj", &MainScene::zjm_ysjbjEvent},
        {"zjm_npcPanel", &MainScene::zjm_npcPanelReleaseEvent},
        {"zjm_cd", &MainScene::instanceReleaseEvent},
        {"Button_Music", &MainScene::onMusicButtonReleaseEvent},
        {"Button_message", &MainScene::mailDisplay},
        {"ButtonVip", &MainScene::onVipButtonReleaseEvent},
    };
    for (const auto& [name, handler] : handlers) button(name).onRelease({this, handler});

    // This button has a pressed look of its own: the push shows npc_zz, and the release, bound in
    // the table above, hides it again through showNpcPanel.
    button("zjm_npcPanel").onPush({this, &MainScene::zjm_npcPanelPushDownEvent});
    // A press that ends as a cancel does not reach the release handler, so the look has to be
    // taken back here.
    button("zjm_npcPanel").onCancel({this, [this] { widget("npc_zz").setVisible(false); }});
    // The switch's pictures depend on the saved setting, so they are set once at the start and
    // again after a change.
    showMusicSwitch();
}

// The role's panel

void MainScene::initRolePanel() {
    // Sets what does not change with the role's progress: colours and portrait. The values come
    // from loadRolePanel.
    for (const char* name : {"zjm_silver", "zjm_gold", "Label_rolelv", "Label_Nowexperience"}) {
        label(name).setColor(TextColor::Gold);
    }
    for (const char* name : {"zjm_xingdongli", "tlzl"}) label(name).setColor(TextColor::Green);
    label("zdl").setColor(TextColor::Orange);
    image("zjm_icontx").setPicture(getRoleIconFromExternID(getRoleID()));
}

// Writes the role's current values into the panel. It can be repeated whenever they change, as
// onTaskHandedIn does after paying the reward.
void MainScene::loadRolePanel() {
    const int roleId = getRoleID();
    label("Label_roleName").setText(getRoleName());
    label("zjm_silver").setText(heldMoneyText(EMONEY::Silver));
    label("zjm_gold").setText(getRoleMoney(roleId, EMONEY::Gold));
    label("zjm_xingdongli").setText(getRoleMoney(roleId, EMONEY::ActionPoints));
    label("Label_rolelv").setText(getRoleLevel());
    KEL_LOG("lv : %s", label("Label_rolelv").text().c_str());
    // Experience depends on the level as well as on the amount held, so it has its own method for
    // text and bar.
    dispExp();
    label("zdl").setText(getTotalCombat(roleId));
}

void MainScene::dispExp() {
    const unsigned need = getRoleUpgradeExp(getRoleLevel());
    // Experience may exceed what the level needs; the cap keeps text and bar at full. With 1500
    // held and 1000 needed, the panel reads 1000/1000.
    const unsigned shown = std::min(getRoleMoney(getRoleID(), EMONEY::Exp), need);
    label("Label_Nowexperience").setText(format("%u/%u", shown, need));
    loadingBar("zjm_jyt").setProgress(shown, need);
}

// What the levels open

void MainScene::checkButtonState(int roleLevel) {
    // Hides as well as shows, so a call with a lower level would take back buttons that are
    // already open.
    for (const auto& [name, level] : kShownFromLevel) widget(name).setVisible(roleLevel >= level);
    // The level is tested first, so the realm is not looked up for a role that cannot see the
    // button yet.
    widget("ImageView_yuelishengji").setVisible(roleLevel >= kTaoHeartLevel && canRaiseRealm());
    label("Label_wulinnumber").setText(openActivityCount(roleLevel));
}

// Handles one level gained: it opens the level's buttons, plays the sound, puts the guide back on
// track, shows the level's note and, at one level, asks for the festivals.
void MainScene::onNewbieTipsPopup(const std::string& levelText) {
    const int level = KelUtilities::StringToInt(levelText);
    // The levels of one gain arrive highest first, and the gates are to end at the highest.
    checkButtonState(std::max(level, getRoleLevel()));
    Sound::playEffect(g_pConfigData->songs.levelup);

    const int step = g_pConfigData->guide.guideStep;
    // Between these two steps the guide is left where it is. Outside them it is first moved back
    // to a step that can start from the hub and then shown again from there.
    if (step < GuideStep::OpenWorldMap || step > GuideStep::CloseChapters) {
        // Has to precede the next call, which shows whatever step is current by then.
        rollbackNewBieGuideStep();
        doNewBieGuideAStep(true, GuideStep::Current);
    }

    // Looks up the level from the notification, not the role's present one, so a gain of several
    // levels brings the note of each level it reports.
    if (const auto note = kLevelNotes.find(level); note != kLevelNotes.end()) {
        UIDialog::show("xinshouyindao_1.json")->label("TextArea").setText(note->second);
    }
    // Equality, not a lower bound, so the request goes out for this one level and not for the
    // later ones.
    if (level == kFestivalLevel) {
        notifications().postNotification("MainScene::onUpdateFestivalUIStatusNotification");
    }
}

// Music and the back key

void MainScene::showMusicSwitch() {
    // Each state has a normal and a pressed picture built from one stem: with sound on, zjm_yy.png
    // and zjm_yy_p.png.
    const std::string picture = Sound::isOn() ? "zjm_yy" : "zjm_yygb";
    button("Button_Music").setPictures(picture + ".png", picture + "_p.png");
}

// Flips the setting first, because the steps after it choose by the new value: background music,
// the buttons' click sound and the switch's picture.
void MainScene::onMusicButtonReleaseEvent() {
    settings::Songs& songs = g_pConfigData->songs;
    songs.songSwitch = !songs.songSwitch;
    if (songs.songSwitch) {
        Sound::loopMusic(songs.background);
    } else {
        Audio::shared().stopMusic();
    }
    // The sound is stored in the buttons themselves, so a change of the setting has to be handed
    // down to them.
    getRootWidget().setChildrenButtonMusic(songs.songSwitch ? songs.click1 : "");
    showMusicSwitch();
    // Comes after the flip, so that the new setting is the one written.
    KelControls::writeConfigData();
}

void MainScene::onBackKey() {
    showTipDialog("退出", "大侠！还有更多活动等着您，确定退出?");
}

void MainScene::menuCloseCallback() {
    exitApp();
}

// The menus

void MainScene::wulinShopDisplay() {
    make<WulinScene>("wulin_1.json")->runThisScene();
}

void MainScene::rechargeDisplay() {
    make<RechargeScene>("recharge_1.json")->runThisScene();
}

void MainScene::zjm_zjsxDisplay() {
    make<RolePropertyScene>("RoleProperty_1.json")->runThisScene();
}

void MainScene::zjm_bzDisplay() {
    // Formation needs both a beast and a partner. The beast is checked first, and a player with
    // neither sees that message alone.
    if (!hasBeastOrRefuse() || !hasPartnerOrRefuse()) return;
    make<PrepareForWarScene>("PrepareForWar.json")->runThisScene();
}

void MainScene::zjm_bgDisplay() {
    make<bg_Scene>("Backpack.json")->runThisScene();
}

void MainScene::roleSkillDisplay() {
    make<RoleSkillScene>()->runThisScene();
}

void MainScene::roleTaoHeartDisplay() {
    make<TaoHeartScene>("daoxinjiemian.json")->runThisScene();
}

void MainScene::zjm_houseDisplay() {
    make<houseScene>("house_1.json")->runThisScene();
}

void MainScene::zjm_xlDisplay() {
    // The screen is about partners, so without one the player gets the message and stays on the
    // hub.
    if (!hasPartnerOrRefuse()) return;
    make<xlsx_Scene>("xlsx.json")->runThisScene();
}

void MainScene::zjm_ysDisplay() {
    if (!hasBeastOrRefuse()) return;
    make<ys_Scene>(ys_Scene::kLayout, ys_Scene::Page::Beasts)->runThisScene();
}

void MainScene::zjm_ysjbjEvent() {
    // Registered before the world map opens, so that a choice made there finds the hub listening.
    // mapSwitchEvent removes the registration after the switch.
    notifications().addObserver({this, &MainScene::mapSwitchEvent}, "MainScene::mapSwitchEvent");
    make<WorldMapScene>(m_nMapId)->runThisScene();
}

void MainScene::instanceReleaseEvent() {
    // Marks the request as the player's own. onEliteProgress reads the flag when the reply comes
    // and goes on to the chapters, whereas a plain refresh of the counters clears it beforehand.
    m_bEnterElite = true;
    ask({GetInstanceChapterEliteId});
}

void MainScene::mailDisplay() {
    make<MailSecne>("mail_1.json")->runThisScene();
}

void MainScene::onVipButtonReleaseEvent() {
    make<VipScene>()->runThisScene();
}
