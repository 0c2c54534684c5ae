// The festival's bosses and the endless challenge.

#include "client/Classes/Scenes/Endless/EndlessMonster.h"
#include "client/Classes/Widgets/RolePanel.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/core/Log.h"
#include "server/core/Reply.h"
#include "server/core/Text.h"
#include "tests/player/Activities.h"
#include "tests/player/Battle.h"
#include "tests/player/Sight.h"
#include "tests/support/Windows.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The tests that use this code look only at what a refusal leaves behind, not at its message.
constexpr int kAnyError = 12;
// A point near the window's corner, tapped to get past what a claimed reward or plunder puts on
// the screen.
constexpr Vec2 kBesideDialog{20, 20};
constexpr double kWalkSeconds = 5;
// Where a picture is wanted in the middle of the scroll, this is waited in two parts: 0.6 of it is
// 7.2 seconds, and the other 0.4 is 4.8.
constexpr double kScrollSeconds = 12;

std::string monster(int position) {
    return format("Monster%d", position);
}

/// With the replay skipped.
void defeatAndPlunder(Player& player, int position) {
    // The first tap beats the monster, and the second one plunders it once the role has walked up.
    // IgnoreBattleCheckBox must be ticked beforehand, or a battle would still be running when the
    // second tap comes.
    player.tap(monster(position));
    player.wait(kWalkSeconds);
    player.tap(monster(position));
    player.tapAt(kBesideDialog);
}

// Needs a role that is offered the box. One of level 27 is not, as the countdown test expects, and
// has to go through battle::finish instead.
void enterSkippingBattles(Player& player) {
    player.tap("EndlessChallengesButton");
    player.tap("IgnoreBattleCheckBox");
}

// Searches depth first and tests a node before its children, so the first panel whose tag matches
// wins; null means that there is none. Tags count from 0 while the names made by monster() count
// from 1, so the figure of Monster5 is found at position 4.
KelArmature* findFigure(const Node& node, int position) {
    const auto* panel = dynamic_cast<const RolePanel*>(&node);
    if (panel && panel->tag() == position) return &panel->figure();
    for (const auto& child : node.children()) {
        if (KelArmature* figure = findFigure(*child, position)) return figure;
    }
    return nullptr;
}

/// Those of the next stage too, once they are there.
int fullyDrawnMonsters() {
    // Opacity 255 is full, so a monster that is fading or already faint is left out of the count.
    return static_cast<int>(std::ranges::count_if(sight::allNodes(), [](const Node* node) {
        return dynamic_cast<const EndlessMonster*>(node) && node->opacity() == 255;
    }));
}

/// The part of the window, in its own coordinates, whose pixels change when the node is hidden.
Rect drawnArea(Stage& stage, Node& node) {
    // The two pictures must differ by the node alone; anything else that changed between them
    // would widen the result. The node has to be visible on entry, because it is left visible at
    // the end.
    const Image with = stage.picture();
    node.setVisible(false);
    const Image without = stage.picture();
    node.setVisible(true);

    // The corners start crossed, so the first differing pixel sets both of them. If no pixel
    // differs they stay as they are here.
    Vec2 low{with.width, with.height};
    Vec2 high{0, 0};
    for (int row = 0; row < with.height; ++row) {
        for (int column = 0; column < with.width; ++column) {
            if (with.at(column, row) == without.at(column, row)) continue;
            // Picture rows count downwards and window coordinates upwards. In a picture 720 high,
            // row 0 becomes y 720 and row 719 becomes y 1.
            const Vec2 point{column, with.height - row};
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return Rect::between(low, high);
}

TEST(Festival, ABeatenBossGivesItsRewardOnceADay) {
    Player player{Player::Demo{}};
    player.tap("festivalButton");
    player.shot();
    player.tap("Button_zs_1");
    battle::finish(player);
    EXPECT_TRUE(player.isShown("ImageView_yzs"));

    // The same button now claims the reward instead of starting a fight, so no battle is finished
    // here.
    player.tap("Button_zs_1");
    player.tapAt(kBesideDialog);
    EXPECT_FALSE(player.canTap("Button_zs_1"));
    // Leaving and coming back shows that the claim outlasts the screen, and that it closes this
    // boss only.
    player.tap("gb");
    player.tap("festivalButton");
    EXPECT_FALSE(player.canTap("Button_zs_1"));
    EXPECT_TRUE(player.canTap("Button_zs_2"));
    player.shot("claimed");

    player.tap("gb");
    // The day passes while the festival is closed, so the new state has to come from opening it
    // again.
    player.skipTime(24h);
    player.tap("festivalButton");
    EXPECT_FALSE(player.isShown("ImageView_yzs"));
    activities::excuseTheNewDay(player);
}

TEST(Festival, ARefusedOrClosedFestivalCanBeLeft) {
    Player player{Role{}.level(30)};
    // Even with no list of bosses to show, the screen must keep its way out, so the only check is
    // that the button still works and the festival can be opened again.
    player.wire().refuseNext(GetFestivalInfo, kAnyError);
    player.tap("festivalButton");
    player.tap("gb");

    player.wire().answerNext(GetFestivalInfo, R"({"method":"120002","result":"0"})");
    player.tap("festivalButton");
    EXPECT_TRUE(player.sees("抱歉，活动已经关闭"));
    player.tap("gb");

    // The list of bosses travels as text inside the reply's own JSON, so its quotes have to be
    // escaped first. Only boss 1 is named, and the button of boss 2 must therefore stay hidden.
    const std::string oneBoss = server::escaped(R"({"bosses":[{"id":1,"count":1}]})");
    player.wire().answerNext(GetFestivalInfo, server::Reply{}.str(1, oneBoss).envelope(GetFestivalInfo, 0));
    player.tap("festivalButton");
    EXPECT_TRUE(player.canTap("Button_zs_1"));
    EXPECT_FALSE(player.isShown("Button_zs_2"));
}

TEST(Endless, ClearedStagesScrollOnAndEarnTheirRewardOnce) {
    Player player{Player::Demo{}};
    enterSkippingBattles(player);
    player.shot();
    // Looks the panel up at each call, so that the counts before and after the scrolling are both
    // taken from what is there at that moment.
    const auto barParts = [&] { return player.widget("stagePanel").children().size(); };
    const auto partsAtFirst = barParts();

    for (int stage = 0; stage < 2; ++stage) {
        // Checked at the start of both stages: five beaten monsters are not yet enough for the
        // reward, while the ten after the loop are.
        EXPECT_FALSE(player.canTap("stageRewardButton0"));
        for (int position = 1; position <= 5; ++position) {
            defeatAndPlunder(player, position);
            if (stage == 0 && position == 4) player.shot("plundered");
        }
        // The next stage stands in full view from the start, and only the current one can be poisoned.
        EXPECT_EQ(fullyDrawnMonsters(), 10);
        EXPECT_EQ(sight::widgetsNamed("PoisonPanel").size(), 5u);
        player.wait(kScrollSeconds * 0.6);
        if (stage == 0) player.shot("scrolling");
        player.wait(kScrollSeconds * 0.4);
    }
    EXPECT_EQ(player.text("myCount2"), "10");

    player.tap("stageRewardButton0");
    player.tapAt(kBesideDialog);
    EXPECT_FALSE(player.canTap("stageRewardButton0"));
    EXPECT_TRUE(player.isShown("stageReceivedIV0"));
    // Two stages have passed by now, so parts that were added for each new stage and not removed
    // would show up as a higher count.
    EXPECT_EQ(barParts(), partsAtFirst);
    player.tap("rankButton");
    player.wait(1);
    EXPECT_EQ(player.text("bestName2"), "云中客");
    player.shot("ranks");
}

TEST(Endless, PoisonCostsMoneyAndTheRoleNeverTurnsBack) {
    Player player{Player::Demo{}, {1600, 720}};
    player.tap("EndlessChallengesButton");
    // Read after entering and before the first dose, so that the difference below is the price of
    // the poison alone.
    const int silver = player.silver();
    player.tap("poisonButton");
    player.tap(monster(3));
    player.wait(0.8);
    player.shot("poison");
    player.wait(1);
    // The charge is read from the purse, because the caption checked below names 4000 and not the
    // 2000 that were paid.
    EXPECT_EQ(player.silver(), silver - 2000);
    EXPECT_TRUE(player.sees("Lv59"));
    EXPECT_TRUE(player.sees("下毒消耗：4000银两"));

    // A second tap on the button puts the poison away, so the next tap on the monster starts a
    // fight.
    player.tap("poisonButton");
    player.tap(monster(3));
    battle::finish(player);
    player.wait(kWalkSeconds);
    // The role now stands at the third monster, which leaves the first one behind it.
    player.tap(monster(1));
    EXPECT_TRUE(player.sees("大侠一去不回头！"));
}

TEST(Endless, ThePoisonShadeDarkensTheGroundBehindTheMonsters) {
    constexpr int kShadeZ = 15;
    constexpr float kShadeOpacity = 180;
    Player player{Player::Demo{}};
    player.tap("EndlessChallengesButton");
    Widget& shade = player.widget("poisonShade");
    EXPECT_FALSE(shade.isShown());
    player.tap("poisonButton");
    ASSERT_TRUE(shade.isShown());

    EXPECT_EQ(shade.position(), KelUtilities::autoPoint(-640, 0));
    EXPECT_EQ(shade.z(), kShadeZ);
    // Counted so that the checks in the loop cannot pass merely because no monster was found.
    int monsters = 0;
    for (const Node* node : sight::allNodes()) {
        if (!dynamic_cast<const EndlessMonster*>(node)) continue;
        ++monsters;
        // Depths are compared between children of one parent, so the shared parent is checked
        // before the z order.
        EXPECT_EQ(node->parent(), shade.parent());
        EXPECT_GT(node->z(), shade.z());
    }
    EXPECT_EQ(monsters, 5);

    // Nothing is played between the two pictures, so they differ by the shade alone.
    const Image dark = player.stage().picture();
    shade.setVisible(false);
    const Image light = player.stage().picture();
    shade.setVisible(true);
    // From edge to edge the ground keeps what light the shade lets through, in every colour alike.
    for (const Vec2& point : {Vec2{20, 450}, Vec2{640, 360}, Vec2{1260, 200}}) {
        SCOPED_TRACE(point.x);
        const Vec2 at = KelUtilities::autoPoint(point);
        const auto column = static_cast<int>(at.x);
        const auto row = dark.height - static_cast<int>(at.y);
        const Pixel& shaded = dark.at(column, row);
        const Pixel& bare = light.at(column, row);
        // At opacity 180 of 255 about 0.294 of the light comes through: a channel of 200 on the
        // bare ground must read about 59 under the shade. The tolerance of 2 takes up rounding.
        const float through = 1 - kShadeOpacity / 255;
        EXPECT_NEAR(shaded.r, bare.r * through, 2);
        EXPECT_NEAR(shaded.g, bare.g * through, 2);
        EXPECT_NEAR(shaded.b, bare.b * through, 2);
    }
}

TEST(Endless, AfterDefeatsTheCountdownBringsTheNextDaysStage) {
    Player player{Role{}.level(27)};
    activities::excuseTheNewDay(player);
    Wire& wire = player.wire();
    player.tap("EndlessChallengesButton");
    EXPECT_FALSE(player.isShown("IgnoreBattleCheckBox"));

    player.tap(monster(5));
    battle::finish(player);
    EXPECT_EQ(player.text("myCount2"), "0");
    // The reference keeps the old figure alive after its stage is gone. Otherwise a new figure
    // could be given the same address, and the comparison of pointers below would fail although
    // the stage was replaced.
    const Ref<KelArmature> oldBoss{findFigure(*BaseScene::running(), 4)};

    // Skips most of the countdown and leaves its end to run out with the screen open, within the
    // limit of the wait below.
    player.skipTime(11h + 55min);
    player.tap(monster(5));
    battle::finish(player);
    // The first request came from opening the screen; the second is the one that the countdown
    // makes.
    player.waitUntil([&] { return wire.count(GetEndlessChallengeInfo) == 2; }, 300);
    player.wait(kWalkSeconds + kScrollSeconds);
    EXPECT_NE(findFigure(*BaseScene::running(), 4), oldBoss.get());
    EXPECT_THAT(player.text("countDownLabel"), testing::StartsWith("23:59"));
}

TEST(Endless, EachMonsterIsTappedWhereThePerspectiveShowsIt) {
    Player player{Player::Demo{}, {1600, 720}};
    Wire& wire = player.wire();
    player.tap("EndlessChallengesButton");

    std::vector<float> shrinkings;
    for (int position = 0; position < 5; ++position) {
        KelArmature& figure = *findFigure(*BaseScene::running(), position);
        const Rect seen = drawnArea(player.stage(), figure);
        // The drawn height over the height of the figure's own bounds, so that monsters of
        // different sizes can be compared by how much the perspective shrinks them.
        shrinkings.push_back(seen.size.height / figure.bounds().size.height);

        const std::string idle = figure.getArmature().movement();
        // Close to the lower and the upper end of what is drawn. A touch area that ignored the
        // perspective could still contain the middle, but would miss one of the ends.
        for (const float height : {0.15f, 0.85f}) {
            // The refusal keeps the monster unbeaten and the role where it is, so the second press
            // meets the same scene. Five monsters pressed twice make the ten requests counted at
            // the end.
            wire.refuseNext(PostEndlessChallenge, kAnyError);
            player.stage().press({seen.centre().x, seen.origin.y + height * seen.size.height});
            // Looked at while the finger is still down, since the reaction belongs to the press.
            EXPECT_NE(figure.getArmature().movement(), idle) << position << " at " << height;
            player.stage().release();
            player.settle();
        }
    }
    EXPECT_EQ(wire.count(PostEndlessChallenge), 10);
    // The last monster must be shrunk clearly more than the first: if the first is drawn at 1.0 of
    // its bounds, the last has to stay below 0.85.
    EXPECT_LT(shrinkings.back(), 0.85f * shrinkings.front());
}

class EndlessCaptions : public testing::TestWithParam<Size> {};

TEST_P(EndlessCaptions, AreLargeYetKeepApart) {
    constexpr int kNameTag = 12;
    constexpr float kNameFontSize = 40;
    Player player{Player::Demo{}, GetParam()};
    player.tap("EndlessChallengesButton");

    std::vector<Rect> seen;
    for (Node* node : sight::allNodes()) {
        auto* name = dynamic_cast<RichText*>(node);
        // Hidden captions have to be skipped before drawnArea is called, because it would leave
        // them visible.
        if (!name || name->nodeTag() != kNameTag || !name->isVisible()) continue;
        // Two lines: the name with its level, and the combat power.
        EXPECT_GE(name->size().height, 2 * kNameFontSize);
        seen.push_back(drawnArea(player.stage(), *name));
    }
    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t one = 0; one < seen.size(); ++one) {
        for (std::size_t other = one + 1; other < seen.size(); ++other) {
            // Captions may touch, since an intersection without width or without height has the
            // area 0. Five captions give ten pairs.
            const Size both = seen[one].intersection(seen[other]).size;
            EXPECT_EQ(both.width * both.height, 0) << one << " and " << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EndlessCaptions, everyWindow(), windowName);

TEST(Endless, RepliesThatCannotBeUsedLeaveTheScreenFreeToGoOn) {
    Player player{Player::Demo{}};
    // This first visit is there to tick the box, which the single taps further down rely on. It is
    // left again so that the next opening can get the spoilt reply.
    enterSkippingBattles(player);
    Wire& wire = player.wire();
    player.tap("gb");
    wire.answerNext(GetEndlessChallengeInfo, "not JSON");
    player.tap("EndlessChallengesButton");
    player.tap("gb");
    player.tap("EndlessChallengesButton");

    // The replies are used up in this order. Attempts one to three get the unreadable one, the
    // refusal and the lost fight, and the fourth reaches the real server, so four requests bring a
    // count of just 1.
    wire.answerNext(PostEndlessChallenge, "not JSON");
    wire.refuseNext(PostEndlessChallenge, kAnyError);
    // Lost and finished, while the server has no new stage to give.
    wire.answerNext(PostEndlessChallenge, R"({"method":"121002","result":"0","param1":"1","param2":"9"})");
    for (int attempt = 0; attempt < 4; ++attempt) player.tap(monster(1));
    EXPECT_EQ(wire.count(PostEndlessChallenge), 4);
    EXPECT_EQ(player.text("myCount2"), "1");
}

}  // namespace
