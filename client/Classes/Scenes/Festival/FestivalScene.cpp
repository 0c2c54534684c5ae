/*
 * Shows the festival's bosses and runs the exchange with the server behind their buttons. Creation
 * asks for the festival's info, and the reply fills the texts and each boss's widgets. A button
 * carries its boss's id as its tag, which its tap sends as a challenge or a claim. The replies
 * name the boss by position instead, and that position selects the row of kBossWidgets to change.
 * A won challenge turns the button into a claim, and a granted reward disables it.
 */
#include "client/Classes/Scenes/Festival/FestivalScene.h"

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/Festival/FestivalData.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr struct {
    const char* picture;
    const char* name;
    const char* button;
    const char* beatenMark;
} kBossWidgets[] = {
    {"ImageView_dfbb", "Label_dongfangbubai", "Button_zs_1", "ImageView_yzs"},
    {"ImageView_dfbb2", "Label_pangujulong", "Button_zs_2", "ImageView_yzs_Clone"},
};

constexpr int kFramesPerBoss = 3;
constexpr int kItemNameSize = 28;
constexpr float kItemScale = 0.8f;

// Positions also arrive in server replies, so they are checked here before they index the table.
// With two rows, 0 and 1 pass while -1 and 2 do not.
bool hasWidgets(int pos) {
    return pos >= 0 && pos < std::ssize(kBossWidgets);
}

// Gives true when the festival is closed, with the message already shown, so that the caller just
// returns.
bool showIfClosed(int bossId) {
    if (bossId == 0) KelControls::showScrollingText("抱歉，活动已经关闭");
    return bossId == 0;
}

}  // namespace

FestivalScene::FestivalScene(unsigned festivalId)
    : BaseScene{"gqboss_1.json", Build::InBackground}, m_festivalId{festivalId} {}

void FestivalScene::childCreator() {
    getData({GetFestivalInfo, m_festivalId});
}

void FestivalScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;
    removeLoadingLayer();

    const std::string json = netStrToUTF8(reply.getParamStr(1));
    switch (reply.code()) {
        case GetFestivalInfo: return onInfo(json);
        case FestivalPostChallenge: return onChallenged(json);
        case FestivalGetReward: return onRewarded(json);
        default: return;
    }
}

void FestivalScene::onInfo(const std::string& json) {
    FestivalInfoData festival;
    festival.deSerialize(json);
    // An empty list has no first boss to ask, so it counts as closed, like an id of 0.
    if (showIfClosed(festival.bosses.empty() ? 0 : festival.bosses.front().id)) return;

    label("Label_guoqingBoss").setText(festival.title);
    label("Label_kfsj_2").setText(festival.date);
    label("Label_sxsj").setText(festival.info);
    // Stops at the shorter of the two: bosses beyond the table are not shown, and rows without a
    // boss keep their layout.
    for (int pos = 0; hasWidgets(pos) && pos < std::ssize(festival.bosses); ++pos) showBoss(pos, festival.bosses[pos]);
}

void FestivalScene::onChallenged(const std::string& json) {
    FestivalChallengeData challenge;
    challenge.deSerialize(json);
    if (showIfClosed(challenge.id)) return;

    // The fight is already decided, as this reply carries its result too. The battle is therefore
    // a replay, and it runs after a defeat as well as a victory.
    const auto battle =
        make<BattleScene>(challenge.battleId, BattleScene::FightMode::Replay, BattleScene::Origin::Other);
    battle->setEnemy(ToString(getRoleLevel()), {});
    battle->runThisScene();

    if (challenge.result == 0) return KelControls::showScrollingText("挑战失败");
    // After a defeat the button keeps its challenge, so the boss can be tried again.
    if (hasWidgets(challenge.pos)) showClaim(challenge.pos);
}

void FestivalScene::onRewarded(const std::string& json) {
    FestivalRewardData reward;
    reward.deSerialize(json);
    // Without a granted item the button stays enabled and no gain is shown.
    if (showIfClosed(reward.id) || reward.rewardId == 0) return;

    if (hasWidgets(reward.pos)) button(kBossWidgets[reward.pos].button).setEnabled(false);
    // The list form is "id,count", so item 5012 becomes "5012,1".
    const std::string item = format("%d,1", reward.rewardId);
    gainItems(item);
}

void FestivalScene::showBoss(int pos, const Boss& boss) {
    const auto& names = kBossWidgets[pos];
    image(names.picture).setPicture(boss.img);
    label(names.name).setText(boss.name);
    button(names.button).setTag(boss.id);
    button(names.button).setVisible(true);

    // With a count of 3, progress 2 still offers the challenge and 3 offers the claim. A reward
    // already claimed leaves the claim button visible but disabled.
    if (boss.curCount < boss.count) {
        showChallenge(pos);
    } else {
        showClaim(pos);
        button(names.button).setEnabled(boss.rec != 1);
    }
    showItems(pos, boss.items);
}

void FestivalScene::showItems(int pos, const std::vector<int>& items) {
    for (int i = 0; i < kFramesPerBoss && i < std::ssize(items); ++i) {
        // The frames are numbered from 1 through all bosses: item 2 of boss 1 goes to 1 * 3 + 2 +
        // 1 = 6. Items after the third have no frame and are left out.
        const Widget& frame = widget(format("ImageView_zbk_%d", pos * kFramesPerBoss + i + 1));
        const auto icon = Controls::createItemControl(frame.position(),
                                                      {.itemId = items[i], .count = 1, .nameFontSize = kItemNameSize});
        // The icon becomes a sibling of the frame because its position was taken in the
        // coordinates of the frame's parent.
        autoScale(frame.parent()->addChild(icon), kItemScale);
    }
}

void FestivalScene::showChallenge(int pos) {
    Button& action = button(kBossWidgets[pos].button);
    action.setPictures("gqhd_btnzs_n.png", "gqhd_btnzs_c.png");
    action.onTap([this](Widget& tapped) { getData({FestivalPostChallenge, tapped.tag()}); });
}

// Also called by onChallenged on a button that showChallenge has set up. The tag is not touched,
// so the claim goes out with the same boss id.
void FestivalScene::showClaim(int pos) {
    widget(kBossWidgets[pos].beatenMark).setVisible(true);
    Button& action = button(kBossWidgets[pos].button);
    action.setPictures("wljm_lq.png", "wljm_lq_p.png", "qrl_ylq.png");
    action.onTap([this](Widget& tapped) { getData({FestivalGetReward, tapped.tag()}); });
}
