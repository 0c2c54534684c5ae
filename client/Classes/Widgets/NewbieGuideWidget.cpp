/*
 * Frames one rectangle of the window with four touchable strips and sets a text box with a
 * bouncing arrow beside it. The constructor turns the design area into window units and the text
 * into UTF first. The area has to be stored before the tip is built, because addTip measures from
 * it.
 */
#include "client/Classes/Widgets/NewbieGuideWidget.h"

#include "client/KelData/KelUtilities/Encoding.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr int kMaskZ = 1;
constexpr int kTipZ = 2;
constexpr float kMaskPictureSide = 10;
constexpr Size kTextBox{155, 45};
constexpr float kTextSize = 24;
constexpr Color kTextColor{39, 40, 42};
constexpr float kBounceSeconds = 0.2f;

/// The way from the tip to the rectangle, and the turn that makes the arrow, drawn pointing down, follow it.
struct Pointing {
    Vec2 direction;
    float rotation;
};

// Indexed by TipSide, so the order must match the enum: a tip on the left points right, which
// takes a clockwise turn of 270 from pointing down.
constexpr Pointing kPointing[] = {{{1, 0}, 270}, {{-1, 0}, 90}, {{0, 1}, 180}, {{0, -1}, 0}};

}  // namespace

NewbieGuideWidget::NewbieGuideWidget(Rect area, TipSide tipSide, const std::string& tipText) {
    setArea({autoPoint(area.origin), autoSize(area.size.width, area.size.height)});
    addTip(tipSide, GBKToUTFAndroid(tipText));
}

void NewbieGuideWidget::setArea(Rect area) {
    m_area = area;
    const auto [width, height] = Director::shared().frameSize();
    // The side strips take the full height and the lower and upper ones the full width, so two
    // overlap in each corner.
    addMask({{0, 0}, {area.left(), height}});
    addMask({{area.right(), 0}, {width - area.right(), height}});
    addMask({{0, 0}, {width, area.bottom()}});
    addMask({{0, area.top()}, {width, height - area.top()}});
}

void NewbieGuideWidget::addMask(Rect place) {
    auto& mask = addChild(make<ImageView>("10_10.png"), kMaskZ);
    mask.setTouchable(true);
    mask.setAnchor({0, 0});
    mask.setPosition(place.origin);
    setMaskSize(mask, place.size);
}

void NewbieGuideWidget::setMaskSize(ImageView& mask, Size size) {
    // The picture is stretched from its own side of 10: a strip of 200 by 480 gets the scale 20 by
    // 48.
    mask.setScale(Vec2{size.width, size.height} / kMaskPictureSide);
}

void NewbieGuideWidget::addTip(TipSide side, const std::string& text) {
    auto& tip = addChild(make<Panel>(), kTipZ);
    auto& box = tip.add<ImageView>("xsyd_dk.png");
    auto& arrow = tip.add<ImageView>("xsyd_jt01.png");
    auto& words = tip.add<TextArea>(text, kTextSize, kTextBox);
    words.setColor(kTextColor);
    words.setAlignment(HorizontalAlign::Centre, VerticalAlign::Centre);
    for (const Ref<Node>& part : tip.children()) autoScale(*part);

    const auto index = static_cast<std::size_t>(side);
    // A negative side becomes huge in the unsigned cast, so this one test covers both ends of the
    // table.
    if (index >= std::size(kPointing)) return;

    const auto [direction, rotation] = kPointing[index];
    const float arrowLength = arrow.size().height;
    // The middle of the side that faces the tip. For a tip on the left of an area 100 wide and
    // centred at x 300, that is x 250; with an arrow 40 long and no window scaling, the tip stands
    // at 170 and its arrow at 190.
    const Vec2 edge = m_area.centre() - direction * Vec2{m_area.size.width, m_area.size.height} / 2.0f;
    tip.setPosition(edge - autoPoint(direction * 2.0f * arrowLength));

    box.setPosition(autoPoint(-direction.x * box.size().width / 2, 0));
    words.setPosition(box.position());
    arrow.setPosition(autoPoint(direction.x * arrowLength / 2, direction.y * arrowLength));
    arrow.setRotation(rotation);

    const Vec2 bounce = direction * arrowLength;
    // The second move undoes the first, so the endless loop does not drift.
    arrow.run(act::forever(act::sequence(act::easeSineIn(act::moveBy(kBounceSeconds, bounce)),
                                         act::easeSineOut(act::moveBy(kBounceSeconds, -bounce)))));
}
