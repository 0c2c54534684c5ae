/*
 * Checks how armatures are made from model names, how the role panels built around them show
 * captions and take touches, and how loose models are dragged. ArmaturePlus::create() turns a
 * description of a figure (map, stage, ladder or challenge) into a RolePanel whose figure() is
 * then pressed, dragged or measured. The fixtures collect what the callbacks report, in tapped and
 * dropped, and the tests compare these lists after a series of simulated touches. The kinds differ
 * in what counts as a touch, so a rule proved for one does not hold for another.
 */
#include <gmock/gmock.h>

#include "client/Classes/Widgets/ArmatureModel.h"
#include "client/Classes/Widgets/ArmaturePlus.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Widgets.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "tests/support/Shown.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace KelUtilities;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kModel[] = "hero_spear";
// A point clear of the figures, used to lift a finger where none of them is.
constexpr Vec2 kNowhere{1200, 700};

TEST(Armatures, AMissingOrUnsafeModelIsThePlaceholderAndTheEmptyOneIsNothing) {
    Stage stage;
    // A name that no model has, one that climbs out of its folder and one that starts at the root
    // are treated alike. The factories give the placeholder for them, but ArmatureModel::create()
    // gives null.
    for (const char* name : {"nobody", "../assets/hero_spear", "/hero_spear"}) {
        EXPECT_EQ(createArmature(name)->modelName(), kPlaceholderModel) << name;
        EXPECT_EQ(ArmaturePlus::create(MapFigure{name})->figure().getArmature().modelName(), kPlaceholderModel);
        EXPECT_EQ(ArmaturePlus::create(StageFigure{name})->figure().modelName(), kPlaceholderModel);
        EXPECT_FALSE(ArmatureModel::create(name, kNowhere, 0));
    }
    EXPECT_TRUE(stage.hasLogged("file:'nobody0.png' is not existed!"));

    // An empty name is no error and gets no placeholder. The armature and the ladder panel are
    // then null, while a challenge still gives a panel, only without children, so callers must
    // tell the two apart.
    EXPECT_FALSE(createArmature(""));
    EXPECT_FALSE(ArmaturePlus::create(LadderFigure{""}));
    EXPECT_THAT(ArmaturePlus::create(ChallengeFigure{""})->children(), IsEmpty());
}

TEST(Armatures, PlayTheirFirstMovementAsAsked) {
    Stage stage;
    const Armature& looped = stage.scene().addChild(createArmature(kModel));
    const Armature& once = stage.scene().addChild(createArmature(kModel, Playback::Once));
    EXPECT_FALSE(createArmature(kModel, Playback::Still)->isPlaying());
    EXPECT_TRUE(once.isPlaying());
    // Five seconds are more than one pass of the movement, so only the looped one is still
    // playing.
    stage.run(5);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_FALSE(once.isPlaying());
}

struct RolePanels : testing::Test {
    // The callback writes to this fixture, so it must not be called after the fixture is gone.
    Callback<KelArmature&> record() {
        return [this](KelArmature& figure) { tapped.push_back(figure.getTag()); };
    }

    Stage stage;
    // Initialised from stage, which therefore has to be declared before it.
    GuiLayer& layer = stage.scene().add<GuiLayer>();
    std::vector<int> tapped;
};

TEST_F(RolePanels, AMapFigureLooksPressedAndReportsItsIdOnlyForAWholeTap) {
    KelArmature& figure = layer
                              .addChild(ArmaturePlus::create(
                                  MapFigure{.model = kModel, .position = {300, 200}, .tag = 7, .onRelease = record()}))
                              .figure();

    // The figure stands on its position, so a point 80 above it hits the body.
    stage.press({300, 280});
    EXPECT_EQ(figure.getArmature().movement(), "Attacking");
    // Leaving the figure before the finger lifts ends the pressed look and reports nothing; only
    // the whole tap that follows adds the 7.
    stage.moveTo(kNowhere);
    stage.release();
    EXPECT_EQ(figure.getArmature().movement(), "Waiting");
    stage.tap(Vec2{300, 280});

    EXPECT_THAT(tapped, ElementsAre(7));
    // The panel's nodes are found by tags derived from the figure's: 10000 + 7 for its parent and
    // 20000 + 7 for the parent above that.
    EXPECT_EQ(layer.findByTag(10007), figure.parent());
    EXPECT_EQ(layer.findByTag(20007), figure.parent()->parent());
}

TEST_F(RolePanels, AChallengeFigureIsTouchedWhereItsTiltedStageShowsIt) {
    layer.addChild(ArmaturePlus::create(
        ChallengeFigure{.model = kModel, .position = {1000, 400}, .tag = 3, .onRelease = record()}));
    stage.tap(Vec2{1000, 480});
    EXPECT_THAT(tapped, IsEmpty());
    // At this height the stage is seen 1.37 times smaller.
    stage.tap(Vec2{640 + 360 / 1.37f, 480 / 1.37f});
    EXPECT_THAT(tapped, ElementsAre(3));
}

TEST_F(RolePanels, AChallengeFiguresCaptionsFollowItsState) {
    ChallengeFigure monster{.model = "foe_wolf",
                            .name = "野狼",
                            .cost = 500,
                            .costKind = EMONEY::Silver,
                            .state = ChallengeFigure::State::Dead};
    RolePanel& panel = layer.addChild(ArmaturePlus::create(monster));
    EXPECT_EQ(panel.figure().getArmature().movement(), "Death");
    // The cost is set but stays hidden until showChallengeCost() asks for it. Updating the
    // captions changes the name and the currency in the existing panel.
    EXPECT_THAT(shownTexts(panel), ElementsAre("野狼"));

    monster.name = "病狼";
    monster.costKind = EMONEY::Gold;
    updateChallengeCaptions(panel, monster);
    showChallengeCost(panel, true);
    EXPECT_THAT(shownTexts(panel), ElementsAre("病狼", "下毒消耗：500黄金"));
}

TEST_F(RolePanels, AStageFigureIsReleasedByATouchThatEndsOnItWhereverThatBegan) {
    int releases = 0;
    ArmaturePlus& figure = layer
                               .addChild(ArmaturePlus::create(StageFigure{
                                   .model = kModel, .position = {600, 200}, .onRelease = [&] { ++releases; }}))
                               .figure();
    const Vec2 body{600, 280};

    // Only the end of the touch counts here, unlike on a map figure: from the body to elsewhere
    // releases nothing, from elsewhere to the body does.
    stage.drag(body, kNowhere);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(figure.movement(), "Waiting");
    stage.drag(kNowhere, body);
    EXPECT_EQ(releases, 1);

    figure.setTouchable(false);
    stage.tap(body);
    figure.setTouchable(true);
    // The figure is touchable again by now, so it is the panel laid over the whole window that
    // keeps the second tap from it.
    layer.add<Panel>(Size{1280, 720}).setTouchable(true);
    stage.tap(body);
    EXPECT_EQ(releases, 1);
}

TEST_F(RolePanels, EveryKindShowsItsCaptionsAroundItsFigure) {
    // The fixture's layer is already in the scene, so the backdrop needs a lower z to lie behind
    // it.
    stage.scene().addChild(make<Sprite>("bg_login.jpg"), -1).setPosition({640, 360});
    const auto mark = [] { return make<ImageView>("iconbuff_01.png"); };
    // Holds characters that mean something in rich text. Escaped for the caption, they must come
    // out again exactly as written.
    const std::string player = "<b>&剑客";

    RolePanel& ladder = layer.addChild(ArmaturePlus::create(LadderFigure{.model = "hero_sword",
                                                                         .position = {160, 200},
                                                                         .lowerText = RichText::escape(player),
                                                                         .upperText = "第1名",
                                                                         .scale = -1}));
    layer.addChild(ArmaturePlus::create(StageFigure{
        .model = "foe_chief", .position = {420, 200}, .name = "Lv12 山寨头目", .mark = mark(), .quality = 5}));
    layer.addChild(ArmaturePlus::create(
        MapFigure{.model = "npc_elder", .position = {680, 200}, .name = "村长", .mark = mark(), .goldenName = true}));
    layer.addChild(ArmaturePlus::create(ChallengeFigure{.model = "foe_demon",
                                                        .position = {1020, 200},
                                                        .name = "山魈 Lv30<p/> 战力：8600",
                                                        .mark = mark(),
                                                        .quality = 6}));
    stage.shot("role-panels");

    const Rect body = ladder.figure().windowBounds();
    ASSERT_THAT(shownTexts(ladder), ElementsAre(player, "第1名"));
    // The lower text begins under the figure's feet or overlaps them, and the upper one reaches
    // above its head.
    EXPECT_LT(nodeShowing(ladder, player)->windowBounds().top(), body.bottom());
    EXPECT_GT(nodeShowing(ladder, "第1名")->windowBounds().bottom(), body.top());
}

struct DraggedModels : testing::Test {
    // The scene owns the model through its container, which is why a plain reference can be
    // returned and kept in dropped.
    ArmatureModel& addModel(Vec2 centre) {
        const auto model = ArmatureModel::create(kModel, centre, 0);
        stage.scene().addChild(wrapInContainer(model));
        model->addReleaseExtEvent([this](ArmatureModel& it) { dropped.push_back(&it); });
        return *model;
    }

    Stage stage;
    std::vector<ArmatureModel*> dropped;
};

TEST_F(DraggedModels, OneMadeUnderARestingFingerTakesItOver) {
    ArmatureModel* model = nullptr;
    Panel& cell = stage.scene().add<GuiLayer>().add<Panel>(Size{200, 200});
    cell.setTouchable(true);
    // Runs while the finger still rests on the cell. Ending the touch frees the finger from the
    // cell, and beginning it anew at the same point gives it to the model that has just appeared
    // there.
    cell.onLongClick([&] {
        model = &addModel({100, 100});
        sendTouchEnd({100, 100});
        sendTouchBegin({100, 100});
    });

    stage.press({100, 100});
    stage.run(0.6);
    stage.moveTo({700, 400});
    stage.release();

    ASSERT_THAT(dropped, ElementsAre(model));
    EXPECT_TRUE(model->isInRect({{650, 350}, {100, 100}}));
    // The finger holds the model by its centre, whereas its position is at its feet, half its
    // height lower.
    EXPECT_EQ(model->position(), Vec2(700, 400 - model->size().height / 2));
}

TEST(DraggedModel, IsCentredOnItsPointBeforeItIsScaledToTheWindow) {
    Stage stage{{1920, 1080}};
    const auto model = ArmatureModel::create(kModel, {600, 500}, 0);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->scale(), Vec2(1.5, 1.5));
    // The window is 1.5 times 1280 by 720. The offset from the centre uses half the unscaled
    // height, so the scale must not enter it.
    EXPECT_EQ(model->position(), Vec2(600, 500 - model->size().height / 2));
}

TEST_F(DraggedModels, OnlyOneOfTwoInTheSamePlaceFollowsTheFinger) {
    addModel({300, 300});
    addModel({300, 300});
    stage.drag({300, 300}, {800, 300});
    EXPECT_EQ(dropped.size(), 1u);
    // The model added first is still in place, so it was the later one, lying on top, that went
    // with the finger.
    EXPECT_TRUE(shownNodes<ArmatureModel>(stage.scene()).front()->isInArmature({300, 300}));
}

TEST_F(DraggedModels, SlidingOffAPinnedOneOrACancelledTouchFreesTheOthers) {
    // The model with the null move handler reports no drop. What matters is that it gives the
    // finger back, both when that slides off and when the touch is cancelled; otherwise the two
    // drags of the free model would not arrive.
    addModel({200, 300}).addMoveEvent(nullptr);
    ArmatureModel& free = addModel({600, 300});

    stage.drag({200, 300}, kNowhere);
    stage.drag({600, 300}, {700, 300});
    stage.press({200, 300});
    TouchDispatcher::shared().cancel();
    stage.drag({700, 300}, {800, 300});

    EXPECT_THAT(dropped, ElementsAre(&free, &free));
}

}  // namespace
