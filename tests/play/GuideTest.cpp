#include <algorithm>
#include <map>

#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Widgets/NewbieGuideWidget.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Log.h"
#include "tests/player/Battle.h"
#include "tests/player/Hub.h"
#include "tests/player/Sight.h"

using namespace engine;

namespace {

/// A gain box, or what is left of an NPC's dialog, takes a tap of its own.
constexpr int kMostTapsForAStep = 2;
constexpr int kMostTaskLinks = 12;
/// Long enough for a walk or an effect to end.
constexpr double kPauseSeconds = 3;
constexpr Vec2 kBesideNotice{100, 360};

const settings::Guide& guide() {
    return g_pConfigData->guide;
}

const settings::Area& currentArea() {
    return guide().areas.at(guide().guideStep - GuideStep::First);
}

bool isPointing() {
    return std::ranges::any_of(sight::allNodes(), [](Node* node) { return dynamic_cast<NewbieGuideWidget*>(node); });
}

void playTasksUntilLevel(Player& player, int level) {
    for (int link = 0; player.level() < level; ++link) {
        ASSERT_LT(link, kMostTaskLinks) << "The tasks do not lead to level " << level;
        if (player.canTap("gb")) player.tap("gb");
        if (!player.canTap("zjm_npcPanel")) player.tapAt(kBesideNotice);
        hub::advanceTask(player);
        if (dynamic_cast<BattleScene*>(BaseScene::running())) battle::finish(player);
        player.wait(kPauseSeconds);
    }
}

class Guide : public testing::TestWithParam<const char*> {};

TEST_P(Guide, LeadsANewRoleThroughEveryStep) {
    Player player{Player::AtLogin{"newcomer"}};
    player.enterGame();
    player.tap(format("%s_txk", GetParam()));
    player.type("RoleNameTextField", "燕归人");
    player.tap("rwxz_jryx");

    std::map<int, int> taps;
    while (guide().newbie) {
        SCOPED_TRACE(format("at step %d", guide().guideStep));
        ASSERT_NO_FATAL_FAILURE(playTasksUntilLevel(player, currentArea().level));
        player.waitUntil(isPointing);
        player.wait(kPauseSeconds);
        ASSERT_LE(++taps[guide().guideStep], kMostTapsForAStep) << "The guide is stuck";

        const settings::Area& area = currentArea();
        player.tapAt({area.areaPosX + area.areaWidth / 2, area.areaPosY + area.areaHeight / 2});
        player.wait(kPauseSeconds);
    }

    // The first invitation brings a beast, so there is no second.
    for (int step = GuideStep::First; step <= GuideStep::Last; ++step) {
        EXPECT_EQ(taps.contains(step), step != GuideStep::InviteTrainerAgain) << "step " << step;
    }
    // The guide moves on when a request is sent, so only the results tell that none was refused.
    player.onServer([](server::Role& role) {
        EXPECT_EQ(role.record(server::kDressTable).run("site_").size(), 2);
        EXPECT_EQ(role.record(server::kMeridiansTable)["du_lv"], 1);
        EXPECT_EQ(role.info()["taoism_id"], 2);
        for (const char* growth : {"gasfiled_level", "skill_level", "matrix_level"}) {
            EXPECT_EQ(beast(role, beastInWar(role))[growth], 2) << growth;
        }
        EXPECT_THAT(activeRoleSkills(role), testing::ElementsAre(testing::Field(&server::Skill::level, 2)));
    });
}

INSTANTIATE_TEST_SUITE_P(EachJob, Guide, testing::Values("lq", "yd", "lj", "ys"),
                         [](const auto& job) { return job.param; });

}  // namespace
