// A battle that the player skips to its ending.

#include "client/Classes/Scenes/BaseScene/GuideStep.h"
#include "client/KelData/Settings/Settings.h"
#include "server/core/Text.h"
#include "server/fight/FightRecord.h"
#include "tests/player/Guide.h"

namespace {

constexpr server::Int kThug = 101;
constexpr int kPlainBlow = 1;
/// Long enough for the skip button to come up without VIP, fifteen seconds after the record.
constexpr int kMisses = 40;
constexpr double kLongestWaitForTheSkip = 20;
constexpr double kCloseButtonDelay = 1.5;

void openChapters(Player& player) {
    player.tap("zjm_ysjbj");
    player.tap("Battle");
}

/// The guide's stage, whose battle the relay draws out with a long run of misses.
void enterLongGuidedStage(Player& player) {
    openChapters(player);
    player.tapCell(0, "Panel");
    player.tap("jrfb_Button");
    player.wire().changeNext(GetFightRecord, [](const std::string& real) {
        using server::FightRecord;
        const FightRecord::Action miss{
            .round = 1, .site = 1, .skill = kPlainBlow, .hits = {{.site = 6, .evaded = true}}};
        const server::Team team{.fighters = {server::Fighter{.kind = kThug}}};
        const auto sections = sectionsOf({.actions = std::vector(kMisses, miss)}, team, team);
        Json::Value reply = server::parseJson(real);
        reply["data3"] = sections[2];
        reply["data4"] = sections[3];
        return server::jsonText(reply);
    });
    // The enemy is no widget, but stands under the mark of this name.
    player.tapAt(player.placeOf(player.widget("Widget")) - engine::Vec2{0, 100});
}

TEST(BattleSkip, InTheGuidedStageLeadsTheGuideToTheCloseButton) {
    Player player{Role{}.job(4).level(2)};
    enterLongGuidedStage(player);
    g_pConfigData->guide.newbie = 1;
    g_pConfigData->guide.guideStep = GuideStep::AttackStageEnemy;

    player.waitFor("EndButton", kLongestWaitForTheSkip);
    player.tap("EndButton");
    EXPECT_EQ(guide::step(), GuideStep::CloseStageBattle);
    player.waitFor("onClose", kCloseButtonDelay);
    ASSERT_TRUE(guide::isPointing());
    EXPECT_TRUE(guide::opening().contains(player.placeOf(player.widget("onClose"))));
    player.shot("guided-skip");

    player.tap("onClose");
    guide::followTo(player, GuideStep::LeaveCards);
}

}  // namespace
