/*
 * Checks the widgets that screens share: grey covers over buttons, the loading layer, panels built
 * from tables, and falling leaves. Most tests run in a window stretched by 1.5 across and 1.25
 * upwards, so that mixing up the axes or forgetting to adapt gives a wrong number. Touches are
 * judged by the fixture's counter of taps, and shading by the colours of the drawn picture.
 */
#include <gmock/gmock.h>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/PanelTables.h"
#include "client/Classes/Widgets/Leaf.h"
#include "client/Classes/Widgets/LoadingLayer.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Widgets.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ColorRect.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Shown.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace KelUtilities;
using testing::ElementsAre;

namespace {

/// A button in the middle of a window that is stretched differently on its two axes.
struct FrameworkWidgets : testing::Test {
    FrameworkWidgets() {
        // The cover is later found under this name with "_grey" added, so the button has to be
        // named before it is covered.
        button.setName("reward");
        button.setPosition(autoPoint(640, 360));
        autoScale(button);
        button.onRelease([this] { ++taps; });
    }

    // The order of these members matters: the layer is made in the stage's scene and the button in
    // the layer.
    Stage stage{{1920, 900}};
    GuiLayer& layer = stage.scene().add<GuiLayer>();
    Button& button = layer.add<Button>("xzbk.png");
    int taps = 0;
};

TEST_F(FrameworkWidgets, AGreyCoverFitsItsWidgetStopsItsTouchesAndIsReused) {
    setWidgetGrey(button, true);
    setWidgetGreyAndImg(button, true, "rcrw_ylq.png", 0.4f);
    stage.tap(button);
    EXPECT_EQ(taps, 0);
    // The button and a single cover: the second call changed the cover that the first had made.
    ASSERT_EQ(layer.children().size(), 2u);

    const Widget& cover = layer.widget("reward_grey");
    EXPECT_EQ(cover.windowBounds().centre(), Vec2(960, 450));
    // The picture measures 110 by 110, so the cover is 110 * 1.5 by 110 * 1.25.
    EXPECT_EQ(cover.windowBounds().size, Size(165, 137.5));

    setWidgetGrey(button, false);
    sendTouchBegin({960, 450});
    sendTouchEnd({960, 450});
    EXPECT_EQ(taps, 1);
    // The cover is hidden, not removed, so the reference to it still holds and the tap passes
    // through to the button.
    EXPECT_FALSE(cover.isVisible());
}

TEST_F(FrameworkWidgets, AGreyCoverDarkensItsWidgetsWholeBoxThoughThePictureIsClearAtTheEnds) {
    // White in the middle and clear at both ends, as a button with pointed ends is.
    Image pointed{40, 20};
    for (int row = 0; row < pointed.height; ++row) std::fill_n(&pointed.at(10, row), 20, Pixel{255, 255, 255, 255});
    stage.addPicture("pointed.png", pointed);
    // The white ground shows through the clear ends of the picture, so the cover can be measured
    // there as well as in the middle.
    stage.scene().addChild(make<ColorRect>(Director::shared().frameSize(), Color{255, 255, 255}), -1);
    Button& locked = layer.add<Button>("pointed.png");
    locked.setName("locked");
    locked.setPosition(autoPoint(200, 200));
    autoScale(locked);

    setWidgetGrey(locked, true);
    const Rect box = locked.windowBounds();
    // The button is 60 wide in the window and clear for the first 15, so 3 from its left edge lies
    // in a clear end. Both points must go from 255 to about 135.
    for (const Vec2& point : {box.centre(), Vec2{box.left() + 3, box.centre().y}}) {
        const Color shaded = stage.colorAt(point);
        EXPECT_NEAR(shaded.r, 255 - 120, 2) << point.x;
        EXPECT_EQ(shaded.r, shaded.b) << point.x;
    }
}

TEST_F(FrameworkWidgets, TheLoadingLayerSwallowsTouchesOnlyWhileVisible) {
    LoadingLayer& cover = stage.scene().addChild(LoadingLayer::create());
    stage.tap(button);
    EXPECT_EQ(taps, 0);
    cover.setVisible(false);
    stage.tap(button);
    EXPECT_EQ(taps, 1);

    const Node& icon = *cover.children().front();
    EXPECT_EQ(icon.z(), 1);
    std::vector<float> angles;
    // Five updates turn the icon by 11.25 degrees. After 45 the next step begins again at 0.
    for (int step = 0; step < 5; ++step) {
        for (int call = 0; call < 5; ++call) cover.update(10);
        angles.push_back(icon.rotation());
    }
    EXPECT_THAT(angles, ElementsAre(11.25, 22.5, 33.75, 45, 0));
}

TEST(ScreenBase, CoversItselfWithOneOpaqueLoadingLayer) {
    Stage stage;
    BaseScene& screen = stage.show<BaseScene>("BatchUse.json");
    screen.addChild(make<ColorRect>(Director::shared().frameSize(), Color{255, 255, 255}), -1);
    const Vec2 corner{10, 10};
    const Color uncovered = stage.colorAt(corner);

    screen.addLoadingLayerAnyway();
    screen.addLoadingLayerAnyway();
    EXPECT_EQ(stage.colorAt(corner), (Color{0, 0, 0}));
    // One removal uncovers the screen after two additions, so the second addition must not have
    // put another layer on it.
    screen.removeLoadingLayerAnyway();
    EXPECT_EQ(stage.colorAt(corner), uncovered);
}

TEST_F(FrameworkWidgets, TablesBuildAnAdaptedPopUpAndSkipRowsWithoutAPanel) {
    constexpr PanelData kPanels[] = {{.position = {100, 40}, .size = {400, 200}, .name = "Detail"}};
    constexpr ButtonData kButtons[] = {{.position = {300, 100}, .name = "Use", .normal = "xzbk.png"}};
    constexpr TextAreaData kAreas[] = {{.size = {200, 80}, .text = "说明"}};
    // There is one panel, with index 0, so the parents 1 and -1 point to none and their labels are
    // left out.
    constexpr LabelData kLabels[] = {{.text = "名称"}, {.text = "无处", .parent = 1}, {.text = "无处", .parent = -1}};
    createPanelUI(layer, {.panels = kPanels, .buttons = kButtons, .textAreas = kAreas, .labels = kLabels});

    EXPECT_THAT(shownTexts(layer), ElementsAre("说明", "名称"));
    EXPECT_EQ(layer.panel("Detail").size(), Size(600, 250));
    layer.button("Use").onRelease([this] { ++taps; });
    // The button's place counts from its panel: (100 + 300, 40 + 100).
    stage.tap(autoPoint(400, 140));
    EXPECT_EQ(taps, 1);
}

TEST_F(FrameworkWidgets, ALeafThatLandsIsReplacedAtTheTop) {
    const Leaf& leaves = stage.scene().add<Leaf>(std::vector<std::string>{"Leaf-1.png", "Leaf-2.png"});
    // The leaf is dropped from its parent when it lands, and the Ref lets the test read where that
    // was. Its successor takes over the tag 101.
    const Ref<Node> second = leaves.childByNodeTag(101);
    ASSERT_TRUE(stage.runUntil([&] { return !second->parent(); }, 8.1));

    EXPECT_EQ(second->position().y, 30);
    EXPECT_GT(second->position().x, 1920 - 250);
    EXPECT_NEAR(leaves.childByNodeTag(101)->position().y, 570, 2);
    stage.run(60);
    EXPECT_EQ(leaves.children().size(), 2u);
}

}  // namespace
