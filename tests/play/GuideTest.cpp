// Nothing lets a player out of the guide's mask, so each step must succeed whatever was done before it.

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/Scenes/MainScene/MainTask.h"
#include "engine/core/Log.h"
#include "tests/player/Guide.h"
#include "tests/player/Hub.h"
#include "tests/player/Monkey.h"

using namespace engine;

namespace {

constexpr int kMostMoves = 200;

/// The guide moves on when a request is sent, so only the results tell that none was refused.
void expectEveryLessonLearned(server::Role& role) {
    EXPECT_EQ(role.record(server::kDressTable).run("site_").size(), 2);
    EXPECT_GE(role.record(server::kMeridiansTable)["du_lv"], 1);
    EXPECT_EQ(role.info()["taoism_id"], 2);
    for (const char* growth : {"gasfiled_level", "skill_level", "matrix_level"}) {
        EXPECT_EQ(beast(role, beastInWar(role))[growth], 2) << growth;
    }
    EXPECT_THAT(activeRoleSkills(role), testing::ElementsAre(testing::Field(&server::Skill::level, 2)));
}

/// Plays up to the first time that the guide leaves the player alone on the hub.
void playUntilFree(Player& player) {
    guide::followTo(player, GuideStep::WearEquipment);
    guide::playOn(player);
    hub::comeBack(player);
}

void tapItem(Player& player, int itemId) {
    const auto& cells = BgDataManager::instance()->cells();
    const auto found = std::ranges::find(cells, itemId, [](const auto& cell) { return cell->itemId; });
    player.tapCell(static_cast<int>(found - cells.begin()), "BagGrid");
}

using Guide = testing::TestWithParam<const char*>;

TEST_P(Guide, LeadsANewRoleThroughEveryStep) {
    Player player{Player::AtLogin{"newcomer"}};
    guide::createRole(player, GetParam());
    const std::set<int> shown = guide::followTo(player);

    // The first invitation brings a beast, so there is no second.
    for (int step = GuideStep::First; step <= GuideStep::Last; ++step) {
        EXPECT_EQ(shown.contains(step), step != GuideStep::InviteTrainerAgain) << "step " << step;
    }
    player.onServer(expectEveryLessonLearned);
}

INSTANTIATE_TEST_SUITE_P(EachJob, Guide, testing::Values("lq", "yd", "lj", "ys"),
                         [](const auto& job) { return job.param; });

TEST(GuideTraps, WhatALaterStepNeedsCannotBeSoldUsedOrSpent) {
    constexpr int kFirstSkillBook = 40101;
    constexpr int kBeastEgg = 52004;
    Player player{Player::AtLogin{"newcomer"}};
    guide::createRole(player, "lq");
    playUntilFree(player);

    // The VIP gifts hold eggs. A beast of one's own would spoil the first invitation and the step into battle.
    player.onServer([](server::Role& role) { grant(role, {{kBeastEgg, 1}}); });
    BgDataManager::instance()->addItems(kBeastEgg, 1);
    player.tap("zjm_bg");
    tapItem(player, kBeastEgg);
    player.tap("ButtonUseOne");
    EXPECT_EQ(player.itemCount(kBeastEgg), 1);

    player.tap("ButtonSale");
    tapItem(player, kFirstSkillBook);
    player.tap("ButtonSaleAll");
    EXPECT_EQ(player.itemCount(kFirstSkillBook), 1);

    // Meridians can swallow all the silver between two steps.
    guide::followTo(player, GuideStep::TalkToTamer);
    const int silver = player.silver();
    player.onServer([silver](server::Role& role) { pay(role, server::Money::Silver, silver); });
    player.mayDiffer("role_u");

    guide::followTo(player);
    player.onServer(expectEveryLessonLearned);
}

TEST(GuideTraps, AWalkToAnotherNpcDoesNotPassForTheVisitToTheTamer) {
    constexpr int kTaskBeforeTheTamer = 8;
    constexpr Vec2 kAlchemist{1085, 310};
    Player player{Player::AtLogin{"newcomer"}};
    guide::createRole(player, "lj");
    guide::followTo(player, GuideStep::StrengthenMeridian);
    const auto isReady = [] {
        return MainTask{}.id() == kTaskBeforeTheTamer && MainTask{}.status() == MainTask::Status::Ready;
    };
    for (int move = 0; !isReady(); ++move) {
        ASSERT_LT(move, kMostMoves);
        guide::playOn(player);
    }
    hub::comeBack(player);

    player.tapAt(kAlchemist);
    hub::advanceTask(player);
    ASSERT_TRUE(guide::isPointing());
    player.waitUntil([&] { return player.isShown("TalkNpcDialogWidget"); });
    guide::followTo(player, GuideStep::InviteTrainer);
}

/// The corner of the opening, as shares of its width and height.
using GuideOpening = testing::TestWithParam<Vec2>;

TEST_P(GuideOpening, ATapAtItsCornerLeadsNowhereElse) {
    Player player{Player::AtLogin{"newcomer"}};
    guide::createRole(player, "yd");
    while (guide::isOn()) {
        const int step = guide::step();
        const Rect opening = guide::opening();
        player.tapAt(opening.origin + GetParam() * Vec2{opening.size.width, opening.size.height});
        player.wait(2);
        guide::followTo(player, step + 1);
    }
    player.onServer(expectEveryLessonLearned);
}

INSTANTIATE_TEST_SUITE_P(, GuideOpening,
                         testing::Values(Vec2{0.02, 0.02}, Vec2{0.98, 0.02}, Vec2{0.02, 0.98}, Vec2{0.98, 0.98}));

TEST(GuideTraps, RandomTouchesAtEveryMoveLeaveAWayOn) {
    constexpr int kActsPerMove = 6;
    constexpr double kLongestWalkSeconds = 2.5;
    Player player{Player::AtLogin{"newcomer"}};
    guide::createRole(player, "ys");

    Monkey monkey{player, chosenSeed()};
    for (int move = 0; guide::isOn(); ++move) {
        if (move == kMostMoves)
            throw std::runtime_error{format("Trapped at step %d. ", guide::step()) + monkey.trail()};
        for (int act = 0; act < kActsPerMove; ++act) monkey.act();
        player.wait(kLongestWalkSeconds);
        guide::playOn(player);
    }
    // The monkey may have left a screen before its payment arrived.
    player.signInAgain();
}

}  // namespace
