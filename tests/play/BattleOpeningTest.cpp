// The opening of a battle: how long each of its steps takes or waits, and when the skip button may come up.

#include <array>
#include <map>
#include <string>

#include "client/Classes/Scenes/Battle/BattleScene.h"
#include "client/Classes/Scenes/Battle/BattleSite.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Clock.h"
#include "tests/player/Battle.h"

using namespace engine;
using battle::combatant;
using Origin = BattleScene::Origin;

namespace {

/// The battle posts its later steps to itself under this name, with the step's number.
constexpr char kStepPosted[] = "BattleScene::onSequenceCompleted";
/// The first entry whose times the cases set: that of step 4, the shenbing's.
constexpr int kFirstTimedEntry = 4;
constexpr int kFirstPostedStep = 5;
constexpr int kLastStep = 9;
/// A posted step comes with the first frame after it is due, and a step that an action starts takes one more.
constexpr double kSlack = 2 * Stage::kFrame;

/// Hears the steps that the battle posts, and when each came, in seconds of game time.
class PostedSteps {
public:
    PostedSteps() {
        notifications().addObserver(
            {m_owner.get(), [this](const std::string& step) { m_heard[KelUtilities::StringToInt(step)] = now(); }},
            kStepPosted);
    }

    bool has(int step) const { return m_heard.contains(step); }
    double at(int step) const { return m_heard.at(step); }
    static double now() { return Clock::shared().now(); }

private:
    Ref<Object> m_owner = make<Object>();
    std::map<int, double> m_heard;
};

struct Timing {
    const char* name;
    /// time1 and time2 of the entries 4 to 7, in milliseconds.
    std::array<std::array<int, 2>, 4> entries;
    /// The waits, in seconds, from the start of step 4 to step 5, and from each of steps 5 to 8 to the next.
    std::array<double, 5> waits;
};

constexpr Timing kTimings[] = {
    {"Given", {{{1000, 0}, {600, 0}, {400, 300}, {200, 0}}}, {0.5, 0.3, 0.7, 0.2, 0.8}},
    {"Zero", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, {0, 0, 0, 0, 0.8}},
};

class BattleOpeningTimes : public testing::TestWithParam<Timing> {};

TEST_P(BattleOpeningTimes, EachPostedStepWaitsForItsOwnEntry) {
    Player player{Player::Demo{}};
    std::vector<settings::ReadyAnimation>& entries = g_pConfigData->battle.readyAnimations;
    for (int entry = 0; const auto& [time1, time2] : GetParam().entries) {
        entries.at(kFirstTimedEntry + entry).time1 = time1;
        entries.at(kFirstTimedEntry + entry++).time2 = time2;
    }
    PostedSteps steps;
    battle::openFullFight(player);

    // Step 4 fades in the shenbing, which stand hidden until then.
    const Node& shenbing = *combatant(BattleSite::kShenbing)->getArmaturePtr();
    ASSERT_TRUE(player.stage().runUntil([&] { return shenbing.opacity() > 0; }));
    const double stepFour = PostedSteps::now() - Stage::kFrame;
    ASSERT_TRUE(player.stage().runUntil([&] { return steps.has(kLastStep); }));

    EXPECT_NEAR(steps.at(kFirstPostedStep) - stepFour, GetParam().waits[0], kSlack);
    for (int step = kFirstPostedStep; step < kLastStep; ++step) {
        EXPECT_NEAR(steps.at(step + 1) - steps.at(step), GetParam().waits[step - kFirstPostedStep + 1], kSlack)
            << "from step " << step;
    }
    battle::finish(player);
}

INSTANTIATE_TEST_SUITE_P(, BattleOpeningTimes, testing::ValuesIn(kTimings),
                         [](const auto& timing) { return timing.param.name; });

/// When each sign of the first steps, which follow one another at the ends of their actions, was first seen.
struct FirstSteps {
    double topCoverGone = -1;
    double bottomCoverGone = -1;
    double emblemGrown = -1;
    double emblemShown = -1;
    double gaugesSetOff = -1;
    double shenbingAppearing = -1;
};

TEST(BattleOpening, EachOfTheFirstStepsTakesBothTimesOfItsEntry) {
    // time1 and time2 of the entries 0 to 3, in milliseconds; a step that swapped them would show.
    constexpr std::array<std::array<int, 2>, 4> kEntries{{{600, 1000}, {200, 600}, {400, 100}, {300, 900}}};
    Player player{Player::Demo{}};
    std::vector<settings::ReadyAnimation>& entries = g_pConfigData->battle.readyAnimations;
    for (int entry = 0; const auto& [time1, time2] : kEntries) {
        entries.at(entry).time1 = time1;
        entries.at(entry++).time2 = time2;
    }
    battle::openFullFight(player);

    const Widget& emblem = player.widget("TopRoundImageView");
    const Widget& gauges = player.widget("RoundPanel");
    const Vec2 gaugesStart = gauges.position();
    const Node& shenbing = *combatant(BattleSite::kShenbing)->getArmaturePtr();
    FirstSteps seen;
    const auto note = [](double& when, bool isSeen) {
        if (isSeen && when < 0) when = PostedSteps::now();
    };
    ASSERT_TRUE(player.stage().runUntil([&] {
        note(seen.topCoverGone, !player.widget("TopPanel").isVisible());
        note(seen.bottomCoverGone, !player.widget("BottomPanel").isVisible());
        note(seen.emblemGrown, glm::distance(emblem.scale(), windowFactors()) < 1e-4f);
        note(seen.emblemShown, emblem.opacity() == 255);
        note(seen.gaugesSetOff, gauges.position() != gaugesStart);
        note(seen.shenbingAppearing, shenbing.opacity() > 0);
        return seen.shenbingAppearing >= 0;
    }));

    // The covers part in time1 and time2; the emblem grows in time1 while it fades in over time2, and the screen
    // shakes once both are over; the shake and then the gauges' slide take time1.
    EXPECT_NEAR(seen.bottomCoverGone - seen.topCoverGone, 0.4, kSlack);
    EXPECT_NEAR(seen.emblemGrown - seen.bottomCoverGone, 0.2, kSlack);
    EXPECT_NEAR(seen.emblemShown - seen.bottomCoverGone, 0.6, kSlack);
    EXPECT_NEAR(seen.gaugesSetOff - seen.emblemShown, 0.4, kSlack);
    EXPECT_NEAR(seen.shenbingAppearing - seen.gaugesSetOff, 0.3, kSlack);
    battle::finish(player);
}

struct Opener {
    const char* name;
    int vipLevel;
    Origin origin;
    bool maySkip;
};

constexpr Opener kOpeners[] = {
    {"VipFromTheMap", 1, Origin::MapButton, true},
    {"NoVipFromTheMap", 0, Origin::MapButton, false},
    {"VipFromElsewhere", 1, Origin::Other, false},
    {"NoVipFromElsewhere", 0, Origin::Other, false},
};

class BattleOpeningSkip : public testing::TestWithParam<Opener> {};

TEST_P(BattleOpeningSkip, ComesOnlyWithTheVipFunctionInAFightFromTheMap) {
    Player player{Role{}.vip(GetParam().vipLevel)};
    PostedSteps steps;
    battle::spar(player, GetParam().origin);

    const Widget& skip = player.widget("EndButton");
    bool everShown = false;
    bool everTouchable = false;
    ASSERT_TRUE(player.stage().runUntil([&] {
        everShown |= skip.opacity() > 0;
        everTouchable |= skip.isTouchable();
        return steps.has(kLastStep);
    }));
    EXPECT_EQ(everShown, GetParam().maySkip);
    EXPECT_EQ(everTouchable, GetParam().maySkip);
    EXPECT_EQ(player.canTap("EndButton"), GetParam().maySkip);
    battle::finish(player);
}

INSTANTIATE_TEST_SUITE_P(, BattleOpeningSkip, testing::ValuesIn(kOpeners),
                         [](const auto& opener) { return opener.param.name; });

}  // namespace
