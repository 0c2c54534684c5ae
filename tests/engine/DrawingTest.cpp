/*
 * Tests rendering by placing nodes on a small stage and reading back its pixels. Most tests build
 * on one picture with four coloured quarters, so a sampled colour tells which part of it was drawn
 * where. The helper place puts a node into the scene, Canvas lets a test call the renderer
 * directly, and extentOf measures the box that a colour fills. Coordinates have y pointing up,
 * while image rows count from the top.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/gui/Label.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorRect.h"
#include "engine/scene/Gauge.h"
#include "engine/text/ImageFont.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kWhite{255, 255, 255};

// Blended colours may be off by rounding, so each channel is allowed a difference of 2.
MATCHER_P(IsAbout, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

class Canvas : public Node {
public:
    explicit Canvas(std::function<void(Renderer&)> paint) : m_paint{std::move(paint)} {}

private:
    void draw(Renderer& renderer) override { m_paint(renderer); }

    std::function<void(Renderer&)> m_paint;
};

class Glow : public Sprite {
public:
    using Sprite::Sprite;

private:
    void draw(Renderer& renderer) override { renderer.drawPicture(frame(), localRect(), {.blend = Blend::Additive}); }
};

class Drawing : public testing::Test {
protected:
    /// "quarters.png" is 40 x 40: red and green above, blue and white below.
    Drawing() {
        Image image{40, 40};
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 40; ++column) {
                // The index is row half times two plus column half: row 25, column 5 gives 2 + 0,
                // blue.
                const Color color = std::array{kRed, kGreen, kBlue, kWhite}[row / 20 * 2 + column / 20];
                image.at(column, row) = {color.r, color.g, color.b, 255};
            }
        }
        stage.addPicture("quarters.png", image);
    }

    template <class T, class... Args>
    T& place(Vec2 position, Args&&... args) {
        T& node = stage.scene().add<T>(std::forward<Args>(args)...);
        node.setPosition(position);
        return node;
    }

    /// The box around the pixels of that colour.
    Rect extentOf(Color color) {
        const Image image = stage.picture();
        Vec2 low{image.width, image.height};
        Vec2 high{0, 0};
        for (int row = 0; row < image.height; ++row) {
            for (int column = 0; column < image.width; ++column) {
                if (image.at(column, row) != Pixel{color.r, color.g, color.b, 255}) continue;
                // Turns rows into heights: in a picture 180 high, row 0 covers y from 179 to 180.
                // Matching is exact, so blended edge pixels do not widen the box.
                low = glm::min(low, Vec2{column, image.height - 1 - row});
                high = glm::max(high, Vec2{column + 1, image.height - row});
            }
        }
        return Rect::between(low, high);
    }

    Stage stage{{320, 180}};
};

TEST_F(Drawing, ASmallSceneHasTheRightPixels) {
    place<Sprite>({20, 20}, "quarters.png");
    place<Sprite>({70, 20}, "quarters.png").setRotation(90);
    place<Sprite>({120, 20}, "quarters.png").setScale({-1, 1});
    place<Sprite>({170, 20}, "");
    auto& veil = place<ColorRect>({0, 100}, Size{40, 40}, kRed);
    veil.setOpacity(128);
    // A z of -1 places the child behind its parent, and the veil's opacity applies to it too.
    veil.addChild(make<ColorRect>(Size{80, 20}, kBlue), -1);
    place<ColorRect>({200, 100}, Size{40, 40}, kRed);
    place<Glow>({220, 120}, "quarters.png");

    EXPECT_EQ(stage.colorAt({10, 30}), kRed);
    // The sprite is centred on (70, 20), so this point lies in its upper right quarter, where a
    // clockwise quarter turn brings the red from the upper left.
    EXPECT_EQ(stage.colorAt({80, 30}), kRed) << "turned clockwise";
    EXPECT_EQ(stage.colorAt({130, 30}), kRed) << "mirrored";
    EXPECT_EQ(stage.colorAt({170, 20}), kBlack);
    EXPECT_THAT(stage.colorAt({60, 110}), IsAbout(Color{0, 0, 128})) << "opacity reaches the child";
    // Half blue over black gives 128; half red on top then leaves about half of that blue, 64, and
    // adds 128 red.
    EXPECT_THAT(stage.colorAt({20, 110}), IsAbout(Color{128, 0, 64})) << "the child lies behind";
    // The green quarter is added to the red rectangle beneath it, which makes yellow.
    EXPECT_EQ(stage.colorAt({230, 130}), (Color{255, 255, 0})) << "added";
}

TEST_F(Drawing, ClipsNestAndEndWithTheirScope) {
    place<Canvas>({10, 10}, [](Renderer& renderer) {
        {
            const Renderer::Scope scope{renderer};
            renderer.clip({{0, 0}, {50, 50}});
            // Narrows the first clip rather than replacing it: the overlap runs from (20, 30) to
            // (50, 50), which is 30 x 20. The canvas's offset of 10 moves it to (30, 40).
            renderer.clip({{20, 30}, {100, 100}});
            renderer.fill({{-10, -10}, {320, 180}}, {kRed});
        }
        // Lies outside the first clip, so it shows up only if the clips ended with the scope.
        renderer.fill({{100, 100}, {5, 5}}, {kGreen});
    });

    EXPECT_EQ(extentOf(kRed), (Rect{{30, 40}, {30, 20}}));
    EXPECT_EQ(extentOf(kGreen), (Rect{{110, 110}, {5, 5}}));
}

TEST_F(Drawing, ANineSliceKeepsItsBordersAndAnImageFontPicksItsCells) {
    place<Canvas>({0, 0}, [](Renderer& renderer) {
        // The lower left 25 x 25 pixels keep their size, so blue still gives way to green at 20.
        // Plain stretching would leave (22, 22) blue.
        renderer.drawNineSlice(SpriteFrame::load("quarters.png"), {{0, 0}, {200, 100}}, {.left = 25, .bottom = 25});
        // Cells are counted row by row from '0', so '2' picks blue and '1' green. '-' comes before
        // '0' and has no cell, yet it still takes up 20 units of width.
        ImageFont{"quarters.png", {20, 20}, '0'}.draw(renderer, "2-1", {0, 150});
    });

    EXPECT_EQ(stage.colorAt({18, 18}), kBlue);
    EXPECT_EQ(stage.colorAt({22, 22}), kGreen);
    EXPECT_EQ(stage.colorAt({190, 10}), kWhite);
    EXPECT_EQ(stage.colorAt({10, 160}), kBlue);
    EXPECT_EQ(stage.colorAt({30, 160}), kBlack);
    EXPECT_EQ(stage.colorAt({50, 160}), kGreen);
}

TEST_F(Drawing, AGaugeFillsFromItsMidpoint) {
    auto& gauge = place<Gauge>({20, 20}, "quarters.png");
    // With this midpoint and change rate the gauge fills from the top downwards over its full
    // width. A quarter of 40 is a strip 10 high, from y 30 to 40, whose left half is red.
    gauge.setMidpoint({0, 1});
    gauge.setChangeRate({0, 1});
    gauge.run(act::progressTo(1, 100));
    stage.run(0.25);

    EXPECT_EQ(extentOf(kRed), (Rect{{0, 30}, {20, 10}}));
    EXPECT_EQ(stage.colorAt({10, 10}), kBlack);
}

TEST_F(Drawing, AFigureOnTiltedGroundStandsWhereTiltedHitTestsLookForIt) {
    const float sine = std::sin(glm::radians(41.0f));
    const float cosine = std::cos(glm::radians(41.0f));
    Node& ground = place<Node>({0, 0});
    ground.setCameraEye({0, -sine, cosine});
    auto& figure = ground.add<ColorRect>(Size{30, 30}, kRed);
    // The opposite tilt cancels that of the ground, so the figure should appear as an upright
    // square.
    figure.setCameraEye({0, sine, cosine});

    for (const Vec2& spot : {Vec2{40, 40}, Vec2{260, 40}, Vec2{40, 175}, Vec2{280, 175}}) {
        figure.setPosition(spot);
        const Rect drawn = extentOf(kRed);
        // Undoes the perspective for a point on the ground: a foot drawn at height 90 gets a
        // stretch of about 1.38 and maps back to a height of 124. At height 0 the stretch is 1,
        // and 160 is the middle of the stage, from which x is stretched.
        const float stretch = 1 + cosine * drawn.bottom() / 180;
        const Vec2 hit{160 + (drawn.left() - 160) * stretch, drawn.bottom() * stretch};
        EXPECT_LT(glm::distance(hit, spot), 6) << testing::PrintToString(hit);
        EXPECT_NEAR(drawn.size.width, drawn.size.height, 1) << "upright";
    }
}

TEST_F(Drawing, AnOrbitTurnsACardAndWavesEndWithTheirAction) {
    auto& card = place<ColorRect>({160, 90}, Size{40, 40}, kRed);
    card.setAnchor({0.5f, 0.5f});
    const Rect flat = extentOf(kRed);

    card.run(act::liquid(1, 12, 10, 1, 10));
    stage.run(0.5);
    // The wave must visibly displace the card halfway through, and must leave no distortion behind
    // once it ends.
    EXPECT_GT(glm::distance(extentOf(kRed).centre(), flat.centre()), 5);
    stage.run(0.5);
    EXPECT_EQ(extentOf(kRed), flat);

    card.run(act::orbit(1, 0, 60));
    stage.run(1);
    // A turn of 60 degrees shows the cosine of the width, 40 * 0.5 = 20, while perspective
    // enlarges the edge that swings towards the viewer.
    EXPECT_NEAR(extentOf(kRed).size.width, 20, 1);
    EXPECT_GT(extentOf(kRed).size.height, 40) << "its near edge";
}

TEST_F(Drawing, TextIsOutlinedWithinItsBoxAndSharesOneDrawCall) {
    auto& text = place<Label>({160, 120}, "江湖 Jianghu", 40.0f);
    text.setColor(kGreen);
    text.setOutline(kBlue);
    // Kept white so it does not affect the green and blue measurements; it is there to share the
    // draw call despite its other font size.
    place<Label>({160, 40}, "侠客行", 20.0f);

    const Rect ink = extentOf(kGreen);
    EXPECT_EQ(ink.intersection(text.windowBounds()), ink);
    EXPECT_GT(ink.size.width, 0.9f * text.size().width);
    // The outline reaches about 2 pixels beyond the ink on both sides.
    EXPECT_NEAR(extentOf(kBlue).size.width, ink.size.width + 4, 1);
    EXPECT_EQ(Renderer::shared().drawCallsOfLastFrame(), 1);
}

TEST_F(Drawing, ThePictureSurvivesAPurgeAFullAtlasAndALostContext) {
    place<Sprite>({20, 20}, "quarters.png");
    place<Label>({160, 90}, "江湖", 40.0f);
    const Image before = stage.picture();

    auto& flood = place<Label>({160, 90}, "天地玄黄宇宙洪荒日月盈昃辰宿列张");
    // Draws 16 large characters at ten sizes, 160 glyphs in all, to crowd the atlas. Taking the
    // picture forces a draw at each size.
    for (float size = 240; size < 250; ++size) {
        flood.setFontSize(size);
        stage.picture();
    }
    flood.remove();
    Texture::purgeCache();
    EXPECT_TRUE(stage.picture().pixels == before.pixels);

    // Textures are lost with the context and have to be rebuilt to give the same pixels again.
    stage.loseContext();
    EXPECT_TRUE(stage.picture().pixels == before.pixels);
}

TEST_F(Drawing, MoreQuadsThanOneBufferHoldsAreAllDrawn) {
    place<Canvas>({0, 0}, [](Renderer& renderer) {
        // One pixel per quad, 19200 in all, filled row by row from the bottom. The box reaches a
        // height of 60 only if quads of the last row arrive too.
        for (int i = 0; i < 320 * 60; ++i) renderer.fill({{i % 320, i / 320}, {1, 1}}, {kRed});
    });
    EXPECT_EQ(extentOf(kRed), (Rect{{0, 0}, {320, 60}}));
}

}  // namespace
