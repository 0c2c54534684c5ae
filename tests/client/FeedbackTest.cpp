/*
 * Plays the game's short-lived feedback on a Stage and checks what is shown at chosen moments:
 * queued toasts, rising skill names and floating fight numbers. Time is moved on with stage.run(),
 * so what a check sees depends on the sum of the runs before it. Toasts go through one queue and
 * enter the current scene, a burst of them half a second apart. Skill names and numbers hang on a
 * target node instead and remove themselves from it. The number tests read and change their motion
 * through g_pConfigData, which their fixture sets up first.
 */
#include <gmock/gmock.h>

#include "client/KelData/Controls/FloatingTexts.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Shown.h"
#include "tests/support/Stage.h"
#include "tests/support/Windows.h"

using namespace engine;
using namespace KelControls;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The point is the middle of a 1280 by 720 window, so this suits only stages of that size; the
// test that runs in several windows uses windowCentre() instead.
void addBackdrop(Stage& stage) {
    stage.scene().add<Sprite>("bg_login.jpg").setPosition({640, 360});
}

TEST(Toasts, ABurstStartsHalfASecondApartAndEachLeavesAfterItsTime) {
    Stage stage;
    for (const char* text : {"一", "二", "三"}) showExcepMsg(text);

    // The three start at 0, 0.5 and 1 s and the checks fall at 0.25, 0.75, 1.35 and 2.35 s. At
    // 1.35 s the first has gone while the second, 0.85 s old, is still there.
    stage.run(0.25);
    EXPECT_THAT(shownTexts(stage.scene()), ElementsAre("一"));
    stage.run(0.5);
    EXPECT_THAT(shownTexts(stage.scene()), ElementsAre("一", "二"));
    stage.run(0.6);
    EXPECT_THAT(shownTexts(stage.scene()), ElementsAre("二", "三"));
    stage.run(1);
    EXPECT_THAT(stage.scene().children(), IsEmpty());
}

TEST(Toasts, TheQueueIsCountedWhenOneStartsAtOnceAndWhenEachReachesTheMiddle) {
    Stage stage;
    for (const char* text : {"一", "二", "三"}) showExcepMsg(text);
    stage.run(2);
    // The first line comes when the first message starts at once and is alone in the queue. The
    // other three come as each toast reaches the middle and leaves the queue: 2, 1 and 0 remain.
    EXPECT_THAT(stage.loggedLines("scrollMsgLst count"),
                ElementsAre("scrollMsgLst count : 1", "scrollMsgLst count : 2", "scrollMsgLst count : 1",
                            "scrollMsgLst count : 0"));
}

TEST(Toasts, CrossTheMiddleInTheirDirection) {
    Stage stage{{1600, 720}};
    // Each glide is a quarter of the window along its axis: 720 / 4 = 180 and 1600 / 4 = 400. A
    // vertical toast thus goes from (800, 180) over (800, 360) to (800, 540).
    for (const auto& [dir, glide] :
         {std::pair{EScrollMsgDir::Vertical, Vec2{0, 180}}, std::pair{EScrollMsgDir::Horizontal, Vec2{400, 0}}}) {
        showOkMsg("成功", dir);
        // The Ref keeps the toast alive, so its last position can be read after 1.3 s even if the
        // scene has let go of it by then.
        const Ref<Node> toast = stage.scene().children().back();
        EXPECT_EQ(toast->position(), Vec2(800, 360) - glide);
        stage.run(0.6);
        EXPECT_EQ(toast->position(), Vec2(800, 360));
        stage.run(0.7);
        EXPECT_EQ(toast->position(), Vec2(800, 360) + glide);
    }
}

TEST(Toasts, OneOnACoveredSceneHoldsNoneBackAndFinishesWhenItsSceneReturns) {
    Stage stage;
    // Taken before the push, because stage.scene() gives the covering scene afterwards.
    Scene& below = stage.scene();
    showOkMsg("旧");
    showOkMsg("旧二");
    Director::shared().pushScene(make<Scene>());
    stage.runFrames();

    showOkMsg("新");
    EXPECT_THAT(shownTexts(stage.scene()), ElementsAre("新"));

    Director::shared().popScene();
    // The covered toasts stood still meanwhile. After 0.7 s more the first is still on its way and
    // the second has followed at its half second, so both show.
    stage.run(0.7);
    EXPECT_THAT(shownTexts(below), ElementsAre("旧", "旧二"));
    stage.run(1.2);
    EXPECT_THAT(below.children(), IsEmpty());
}

TEST(Toasts, ClearingDropsTheWaitingOnesAndLetsTheNextStartAtOnce) {
    Stage stage;
    showOkMsg("进行");
    showOkMsg("等待");
    stage.run(0.2);
    // Only 0.2 s have passed since the first toast, so without the clearing the next message would
    // have to wait behind it. The toast already on screen is left to finish.
    clearMsgLst();
    showOkMsg("之后");
    EXPECT_THAT(shownTexts(stage.scene()), ElementsAre("进行", "之后"));

    stage.run(1.3);
    EXPECT_THAT(shownTexts(stage.scene()), IsEmpty());
}

TEST(Toasts, AttributeChangesStackInRowsWithTheirSigns) {
    Stage stage;
    addBackdrop(stage);
    showPropertyMsg({});
    showPropertyMsg({{"外攻", 12}, {"外防", -3}});
    stage.run(0.55);
    stage.shot("toast-attributes");

    // The blanks belong to the texts: one on each side of the plus, two before the minus.
    // nodeShowing() is given the same strings below.
    ASSERT_THAT(shownTexts(stage.scene()), ElementsAre("外攻", " + 12", "外防", "  -3"));
    const Node& gain = *nodeShowing(stage.scene(), " + 12");
    const Node& loss = *nodeShowing(stage.scene(), "  -3");
    EXPECT_EQ(gain.color(), (Color{0, 255, 0}));
    EXPECT_EQ(loss.color(), (Color{255, 0, 0}));
    // Window y grows upwards. The gain lies wholly above the middle at 360, and the loss lies as
    // far below it as the gain lies above.
    EXPECT_GT(gain.windowBounds().bottom(), 360);
    EXPECT_FLOAT_EQ(gain.windowBounds().centre().y - 360, 360 - loss.windowBounds().centre().y);

    stage.run(1);
    showExcepMsg("背包空间不足，请先整理背包，再来领取这份奖励！");
    stage.run(0.55);
    stage.shot("toast");
}

/// The longest message that the game shows.
constexpr char kLongest[] = "请至少选择命中、躲闪、身法、暴击、韧性中的一项，再进行培养!";

class ToastsInAWindow : public testing::TestWithParam<Size> {};

TEST_P(ToastsInAWindow, KeepTheWindowsScaleAndTheLongestTextOnTheStripsMiddle) {
    Stage stage{GetParam()};
    Sprite& backdrop = stage.scene().add<Sprite>("bg_login.jpg");
    backdrop.setPosition(KelUtilities::windowCentre());
    KelUtilities::autoScale(backdrop);
    // Looks 0.55 s after the start, when a toast stands in the middle, then runs 2 s more so that
    // it is gone and the next one shown is again the scene's last child. The exact comparison of
    // scales fails if a strip is stretched to fit its text.
    const auto lookAtTheToast = [&](const std::string& name) {
        stage.run(0.55);
        if (!name.empty()) stage.shot(format("%s-%.0fx%.0f", name.c_str(), GetParam().width, GetParam().height));
        const Node& toast = *stage.scene().children().back();
        for (const Sprite* strip : shownNodes<Sprite>(toast)) EXPECT_EQ(strip->scale(), windowFactors());
        stage.run(2);
    };

    showExcepMsg(kLongest);
    // Both boxes are measured before lookAtTheToast() runs the toast to its end. Only left and
    // right edges are compared, and the text must stay within the middle 80 % of the strip.
    const Rect text = nodeShowing(stage.scene(), kLongest)->windowBounds();
    const Rect strip = shownNodes<Sprite>(*stage.scene().children().back()).front()->windowBounds();
    lookAtTheToast("toast");
    EXPECT_GT(text.left(), strip.left() + strip.size.width / 10);
    EXPECT_LT(text.right(), strip.right() - strip.size.width / 10);

    showPropertyMsg({{"外攻", 12}, {"外防", -3}});
    lookAtTheToast("toast-attributes");

    // Not even a text wider than the strip stretches it.
    showExcepMsg(std::string{kLongest} + kLongest);
    lookAtTheToast("");
}

INSTANTIATE_TEST_SUITE_P(, ToastsInAWindow, everyWindow(), windowName);

TEST(SkillNames, RiseHalfwayAsTheyFadeInHoldThenRiseTheRestAsTheyFadeOutAndGo) {
    // With the ease-out, half of a step's time covers all but 1/32 of its way.
    constexpr float kNearly = 1 - 1 / 32.0f;
    // Each step lasts 0.2 s. Halfway through the first the name has risen 50 * 31 / 32 = 48.4 and
    // has an opacity of about 247; halfway through the last, at 0.6 s, it has risen 98.4 and about
    // 8 is left.
    const struct {
        double at;
        float rise;
        float opacity;
    } samples[] = {
        {0.1, 50 * kNearly, 255 * kNearly},
        {0.2, 50, 255},
        {0.35, 50, 255},
        {0.45, 50, 255},
        {0.6, 50 + 50 * kNearly, 255 * (1 - kNearly)},
        {0.68, 100, 0},
    };
    Stage stage;
    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright);
        Node& target = stage.scene().add<Node>();
        target.setPosition({400, 300});
        showScrollingColorText(target, "燎原百击", {254, 241, 102}, upright);
        ASSERT_EQ(target.children().size(), 1u);
        const Ref<Node> layer = target.children().front();
        const Ref<Node> name = layer->children().front();
        const Vec2 start = name->position();
        EXPECT_EQ(name->opacity(), 0);
        EXPECT_EQ(name->scale().x, upright ? 1 : -1);

        double now = 0;
        for (const auto& sample : samples) {
            // The samples give times since the start, so only the difference from the previous one
            // is run.
            stage.run(sample.at - now);
            now = sample.at;
            SCOPED_TRACE(now);
            EXPECT_NEAR(name->position().y - start.y, sample.rise, 0.5);
            EXPECT_EQ(name->position().x, start.x);
            EXPECT_NEAR(name->opacity(), sample.opacity, 2);
            EXPECT_EQ(layer->parent(), &target);
        }
        // The layer still hung on its target at 0.68 s; by 0.72 s it must have taken itself away.
        stage.run(0.72 - now);
        EXPECT_THAT(target.children(), IsEmpty());
    }
}

struct FloatingNumbers : testing::Test {
    FloatingNumbers() { createConfigData(); }

    Armature& addFighter(Vec2 position, bool upright) {
        Armature& fighter = KelUtilities::createArmatureTo(stage.scene(), position);
        KelUtilities::initArmatureFiles(fighter, "foe_bandit");
        // A fighter of the other side is mirrored by a negative x scale, which its children
        // inherit.
        fighter.setScale({upright ? 1 : -1, 1});
        return fighter;
    }

    Stage stage;
};

TEST_F(FloatingNumbers, ShowTheirKindReadablyOverEitherSideAndRemoveThemselves) {
    // A critical hit adds a picture behind the sign, a dodge is a picture without digits, a hit of
    // several values has a sign for each, and a negative value shows nothing.
    const struct {
        std::vector<int> values;
        FloatKind kind;
        bool crit;
        std::vector<std::string> texts;
        std::vector<std::string> pictures;
    } cases[] = {
        {{1234}, FloatKind::Damage, false, {"1234"}, {"zdjm_jianhao.png"}},
        {{50}, FloatKind::Heal, true, {"50"}, {"zdjm_pzk1.png", "zdjm_jiahao.png"}},
        {{500, 500}, FloatKind::Damage, false, {"500", "500"}, {"zdjm_jianhao.png", "zdjm_jianhao.png"}},
        {{0}, FloatKind::Dodge, false, {}, {"zdjm_pzk0.png"}},
        {{-5}, FloatKind::Damage, false, {}, {}},
    };
    addBackdrop(stage);
    std::vector<Armature*> fighters;
    for (const bool upright : {true, false}) {
        // The step of 250 is added before use, so the five fighters of a row stand at x = 150,
        // 400, 650, 900 and 1150.
        Vec2 place{-100, upright ? 400 : 80};
        for (const auto& each : cases) {
            Armature& fighter = *fighters.emplace_back(&addFighter(place += Vec2{250, 0}, upright));
            const FloatStyle style{.kind = each.kind, .crit = each.crit, .upright = upright};
            each.values.size() == 1 ? showFloatText(fighter, each.values[0], style)
                                    : showFloatText(fighter, each.values, style);
            EXPECT_EQ(shownTexts(fighter), each.texts);
            EXPECT_EQ(shownPictures(fighter), each.pictures);
        }
        showScrollingColorText(*fighters.back(), "燎原百击", {254, 241, 102}, upright);
    }

    stage.run(0.3);
    stage.shot("floating-numbers");
    for (const Armature* fighter : fighters) {
        // On a mirrored fighter a part must be mirrored too: -1 * -1 = 1 reads from left to right
        // again.
        for (const Widget* part : shownNodes<Widget>(*fighter)) EXPECT_GT(part->scale().x * fighter->scale().x, 0);
    }

    // moveTime is in milliseconds. The skill names need about 0.7 s, of which 0.3 s have passed,
    // so a moveTime below about 400 would leave them on their fighters here.
    stage.run(g_pConfigData->battle.floatText.moveTime / 1000.0);
    for (const Armature* fighter : fighters) EXPECT_THAT(fighter->children(), IsEmpty());
}

TEST_F(FloatingNumbers, EachPartOfAMultiHitHasItsSignBesideItsOwnDigits) {
    settings::FloatText& motion = g_pConfigData->battle.floatText;
    motion.multiPosX = 30;
    motion.multiPosY = 20;
    Node& target = stage.scene().add<Node>();
    showFloatText(target, std::vector{1234, 56});

    const Vec2 origin{motion.posX, motion.posY};
    const auto signs = shownNodes<ImageView>(target);
    // A sign stands 20 to the left for each digit of its number: 80 for "1234" and 40 for "56".
    // The second part is shifted as a whole by (30, 20), sign and digits alike.
    EXPECT_EQ(signs[0]->toWindow({}) - origin, Vec2(-80, 13));
    EXPECT_EQ(signs[1]->toWindow({}) - origin, Vec2(30 - 40, 20 + 13));
    EXPECT_EQ(nodeShowing(target, "56")->toWindow({}) - origin, Vec2(30, 20));
}

}  // namespace
