/*
 * Draws widgets from a small two-coloured picture and reads single pixels back. The sample points
 * are chosen so that a wrong flip, stretch, cut or clip would give another colour there.
 */
#include "engine/gui/Gui.h"
#include "tests/support/GuiTest.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kNothing{0, 0, 0};

class WidgetDrawing : public GuiTest {
protected:
    /// "flag.png" is 40 x 20: its left quarter is red and the rest blue.
    WidgetDrawing() {
        Image flag{40, 20, {0, 0, 255, 255}};
        for (int row = 0; row < flag.height; ++row) std::fill_n(&flag.at(0, row), 10, Pixel{255, 0, 0, 255});
        addPicture("flag.png", flag);
    }

    template <class T>
    T& addAtOrigin() {
        // Clears earlier widgets, which could otherwise show through at a sampled point.
        layer().removeChildren();
        T& widget = layer().add<T>("flag.png");
        // With the anchor in the corner, a point in the picture is the same point in the window.
        widget.setAnchor({0, 0});
        return widget;
    }
};

TEST_F(WidgetDrawing, APictureIsFlippedSlicedOrFittedInsideItsView) {
    addAtOrigin<ImageView>().setFlipX(true);
    EXPECT_EQ(colorAt({35, 10}), kRed);

    ImageView& sliced = addAtOrigin<ImageView>();
    sliced.setSize({400, 100});
    // The left 12 columns keep their width, so red still ends at x = 10. Plain stretching to 400
    // would carry it to 100 and cover the point at 20.
    sliced.setSlice({12, 2, 2, 2});
    EXPECT_EQ(colorAt({5, 50}), kRed);
    EXPECT_EQ(colorAt({20, 50}), kBlue);

    ImageView& fitted = addAtOrigin<ImageView>();
    // The picture doubles to 80 x 40 and is centred, filling y 20 to 60. Setting the picture
    // afterwards must keep the fit.
    fitted.fitInto({80, 80});
    fitted.setPicture("flag.png");
    EXPECT_EQ(colorAt({15, 40}), kRed);
    EXPECT_EQ(colorAt({15, 10}), kNothing);
}

TEST_F(WidgetDrawing, ABarIsCutOffAndNotSqueezed) {
    LoadingBar& bar = addAtOrigin<LoadingBar>();
    bar.setPercent(50);
    // Half of the bar is its first 20 columns, red up to 10. Squeezed into that width, red would
    // end at 5 and this point would be blue.
    EXPECT_EQ(colorAt({7, 10}), kRed);
    EXPECT_EQ(colorAt({25, 10}), kNothing);

    bar.setFrom(LoadingBar::From::Right);
    EXPECT_EQ(colorAt({7, 10}), kNothing);
    // Now columns 20 to 40 remain. A squeezed picture would be red here, from 20 to 25.
    EXPECT_EQ(colorAt({22, 10}), kBlue);
}

TEST_F(WidgetDrawing, AButtonWithOnePictureDarkensAndTurnsGrey) {
    Button& button = addAtOrigin<Button>();
    button.setPressedLook(true);
    EXPECT_LT(colorAt({5, 10}).r, 220);

    button.setEnabled(false);
    const Color grey = colorAt({5, 10});
    EXPECT_GT(grey.r, 0);
    EXPECT_EQ(grey, (Color{grey.r, grey.r, grey.r}));
}

TEST_F(WidgetDrawing, ClippingFollowsTheSizeOfThePanel) {
    Panel& panel = layer().add<Panel>(Size{10, 10});
    panel.setClipping(true);
    panel.add<Panel>(Size{200, 200}).setBackgroundColor(kRed);
    // The size changes after clipping is turned on, so a clip area stored at that moment would
    // still be 10 x 10.
    panel.setSize({100, 100});
    EXPECT_EQ(colorAt({95, 95}), kRed);
    EXPECT_EQ(colorAt({105, 95}), kNothing);
}

TEST_F(WidgetDrawing, ALayoutMayUseTheFramesOfItsSheets) {
    // The frame is 8 wide and lies wholly in the red quarter of the picture.
    addAsset("flag.plist", "<plist><dict><key>hoist</key><string>0 0 8 20</string></dict></plist>");
    addAsset("Flag.json", R"({"designWidth": 128, "designHeight": 72, "textures": ["flag.plist"],
        "widgetTree": {"classname": "ImageView", "options": {"picture": "hoist", "x": 10, "y": 10}}})");
    layer().addChild(loadLayout("Flag.json"));
    // The design is a tenth of 1280 x 720, so this is its point (13, 19), within the enlarged
    // frame placed at (10, 10).
    EXPECT_EQ(colorAt({130, 190}), kRed);
}

}  // namespace
}  // namespace engine
