// What the endless challenge shows over its ground: the bar of stage rewards, and the rankings.

#include <algorithm>

#include "client/Classes/Scenes/Endless/EndlessChallengesScene.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/Placing.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace KelUtilities;

namespace {

// The chest at index 0 opens at 10 kills, the one at index 2 at 30.
constexpr int kKillsPerReward = 10;
/// More would not fit on the bar.
constexpr std::size_t kMostRewards = 20;
enum Z { kRewardZ = 2, kStampZ = 3 };
constexpr Vec2 kTextAnchor{0.5f, 1};
constexpr Vec2 kArrowAnchor{0.5f, 0.8f};
constexpr float kMarkScale = 0.6f;
constexpr float kStampScale = 0.3f;

constexpr Vec2 kRankPanelShown{342, 358};
constexpr Vec2 kRankPanelHidden{-329, 358};
constexpr float kSlideSeconds = 0.5f;

std::string chestName(int index) {
    return format("stageRewardButton%d", index);
}

std::string stampName(int index) {
    return format("stageReceivedIV%d", index);
}

}  // namespace

void EndlessChallengesScene::updateStageReward() {
    const auto& role = m_pInfoData.role;
    const int count = static_cast<int>(std::min(role.stageRewards.size(), kMostRewards));
    // The bar is laid out anew only when the number of chests changes. std::exchange stores the
    // new number first, because layOutStageRewards reads it.
    if (std::exchange(m_stageRewardCount, count) != count) layOutStageRewards();

    for (int index = 0; index < count; ++index) {
        const bool isTaken = role.stageRewards[index].rec != 0;
        Button& chest = button(chestName(index));
        // Enough kills enable the chest, while a taken one refuses taps and shows its stamp.
        chest.setEnabled(role.killedCount >= kKillsPerReward * (index + 1));
        chest.setTouchable(!isTaken);
        widget(stampName(index)).setVisible(isTaken);
    }

    const int goal = kKillsPerReward * count;
    // The bar is full at the last chest's goal: with 5 chests, at 50 kills.
    loadingBar("stageLoadingBar").setProgress(role.killedCount, goal);
}

void EndlessChallengesScene::layOutStageRewards() {
    widget("stagePanel").removeChildren();
    const float width = widget("stageBGImageView").size().width;
    for (int index = 0; index < m_stageRewardCount; ++index) {
        // Measured from the middle, with the last chest on the right end. A width of 600 and 3
        // chests give -100, 100 and 300, which are one, two and three thirds of the way along.
        addStageReward(index, width / m_stageRewardCount * (index + 1) - width / 2);
    }
}

void EndlessChallengesScene::addStageReward(int index, float x) {
    const auto& reward = m_pInfoData.role.stageRewards[index];
    Widget& bar = widget("stagePanel");

    Button& chest =
        addScaledAt(bar, make<Button>("wjtz_xz_a.png", "wjtz_xz_a_p.png", "wjtz_xz_b.png"), {x, 0}, kRewardZ);
    // updateStageReward finds the chest and its stamp again by name, so both names must come from
    // the same index.
    chest.setName(chestName(index));
    chest.setTag(index);
    chest.onRelease([this, index] { getData({GetEndlessChallengeStageReward, index + 1}); });
    addScaledAt(bar, make<ImageView>("rcrw_ylq.png"), {x, 0}, kStampZ, kStampScale).setName(stampName(index));

    // Every other text hangs lower, so that long ones do not run into each other.
    const float height = chest.size().height;
    const bool hangsLow = index % 2 == 1;
    const auto text = Controls::createItemTextControl(
        {}, {.itemId = reward.rewardId, .count = reward.rewardNum, .anchor = kTextAnchor});
    // With a height of 80 the even texts hang at -40 and the odd ones at -80, with an arrow at -40
    // above them.
    addScaledAt(bar, text, {x, hangsLow ? -height : -height / 2}, kRewardZ)
        .setName(format("stageRewardLabelPanel%d", index));
    if (hangsLow)
        addScaledAt(bar, make<ImageView>("bx_jt.png"), {x, -height / 2}, kRewardZ, kMarkScale).setAnchor(kArrowAnchor);

    if (reward.vipLv > 0) {
        ImageView& badge = addScaledAt(bar, make<ImageView>("lb_vip.png"), {x, 0}, kRewardZ, kMarkScale);
        // Level 3 reads lb_vip03.png. As a child of the badge, the number shares its scale.
        badge.add<ImageView>(format("lb_vip%02d.png", reward.vipLv)).setPosition({badge.size().width, 0});
    }
}

void EndlessChallengesScene::updateRankInfo() {
    const auto own = m_pInfoData.role.rankedValues();
    // Rows are named from 1 but own counts from 0, so row 1 shows own[0]. The role must have a
    // value for each ranking.
    for (int row = 1; const auto& best : m_pInfoData.best.rankings()) {
        label(format("bestName%d", row)).setText(netStrToUTF8(best.name));
        label(format("bestCount%d", row)).setText(best.count);
        label(format("myCount%d", row)).setText(own[row - 1]);
        ++row;
    }
}

void EndlessChallengesScene::onRankButton(Widget& button) {
    const bool opens = button.tag() == 0;
    // The tag records the panel's state, 0 for hidden. It flips at once, so a tap during the slide
    // sends the panel back.
    button.setTag(opens ? 1 : 0);
    widget("rankPanel").run(act::moveTo(kSlideSeconds, autoPoint(opens ? kRankPanelShown : kRankPanelHidden)));
}
