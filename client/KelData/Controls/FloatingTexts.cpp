/*
 * Shows short-lived numbers, dodge pictures and texts over a node. Each call adds its own layer to
 * the target, fills it with parts that carry their own animations, and leaves it to an action to
 * remove the layer at the end, so the caller has nothing to clean up. Numbers and dodges travel
 * with their layer at a pace read from the settings, which must be loaded before the first call;
 * scrolling texts use the fixed times here.
 */
#include "client/KelData/Controls/FloatingTexts.h"

#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/gui/AtlasLabel.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"

using namespace engine;
using namespace KelUtilities;

namespace KelControls {
namespace {

constexpr int kFloatZ = 200;
constexpr int kBurstZ = -1;
constexpr int kDigitsZ = 200;

constexpr Size kDigit{40, 52};
constexpr char kBurst[] = "zdjm_pzk1.png";
constexpr char kDodge[] = "zdjm_pzk0.png";

struct NumberPictures {
    const char* digits;
    const char* sign;
};
constexpr NumberPictures kDamage{"zdjm_dx.png", "zdjm_jianhao.png"};
constexpr NumberPictures kHeal{"zdjm_jx.png", "zdjm_jiahao.png"};

constexpr Vec2 kTextLayerSize{300, 200};
constexpr Vec2 kTextRise{0, 50};
constexpr float kTextRiseSeconds = 0.2f;
constexpr float kTextHoldSeconds = 0.3f;

const settings::FloatText& motion() {
    return g_pConfigData->battle.floatText;
}

float seconds(int milliseconds) {
    // Converted before the division, so 250 milliseconds give 0.25 and not 0.
    return static_cast<float>(milliseconds) / 1000;
}

Vec2 mirroring(bool upright) {
    return {upright ? 1 : -1, 1};
}

/// The end of every floating text.
void floatTextCallbackData(Node& layer) {
    layer.remove();
}

/// Each part swells around its own anchor, so the layer cannot be scaled as a whole.
void swell(Node& part, bool upright) {
    // The settings hold percentages: 150 at a window factor of 0.8 ends at the scale 1.2, or at
    // -1.2 across where upright is false.
    const Vec2 onePercent = mirroring(upright) * windowFactors().y / 100.0f;
    part.run(act::sequence(act::scaleTo(seconds(motion().scale01Time), onePercent * Vec2(motion().scale01)),
                           act::scaleTo(seconds(motion().scale02Time), onePercent * Vec2(motion().scale02))));
}

Node& addTravellingLayer(Node& target) {
    Node& layer = target.addChild(make<Node>(), kFloatZ);
    layer.setPosition(autoPoint(motion().posX, motion().posY));
    // The layer lives exactly as long as this move, so a swell that takes longer is cut short with
    // it.
    layer.run(act::sequence(act::moveBy(seconds(motion().moveTime), autoPoint(motion().movePosX, motion().movePosY)),
                            act::call(floatTextCallbackData)));
    return layer;
}

void addDodge(Node& layer, bool upright) {
    ImageView& picture = layer.add<ImageView>(kDodge);
    // Starts mirrored, as a swell from a positive to a negative width would pass through zero and
    // show the picture flipping over.
    if (!upright) picture.setScale({-windowFactors().y, 1});
    swell(picture, upright);
}

ImageView& addPrefix(Node& layer, const char* picture, Vec2 rightEdge, bool upright) {
    ImageView& prefix = layer.add<ImageView>(picture);
    // Anchored at its right edge, the prefix ends where the digits begin and swells away from
    // them.
    prefix.setAnchor({1, 0.5f});
    prefix.setPosition(rightEdge);
    swell(prefix, upright);
    return prefix;
}

void addNumber(Node& layer, int value, Vec2 centre, FloatStyle style) {
    // A negative value has no digits: a critical hit then shows the burst alone, and any other
    // shows nothing. Zero is written out.
    const std::string text = value >= 0 ? ToString(value) : "";
    const float width = kDigit.width * static_cast<float>(text.size());
    // Half the digits' width to the left and a quarter of their height up: for three digits, 60
    // and 13 before window scaling. Mirrored, the 60 go to the right.
    const Vec2 prefixEdge = centre + autoPoint(-width / 2, kDigit.height / 4) * mirroring(style.upright);

    if (style.crit) {
        ImageView& burst = addPrefix(layer, kBurst, prefixEdge, style.upright);
        // The burst shares its edge with the sign, so it is put behind it.
        burst.setZ(kBurstZ);
        if (!style.upright) burst.setScale({-windowFactors().y, 1});
    }
    if (text.empty()) return;

    const NumberPictures& pictures = style.kind == FloatKind::Damage ? kDamage : kHeal;
    addPrefix(layer, pictures.sign, prefixEdge, style.upright);
    AtlasLabel& digits = layer.addChild(make<AtlasLabel>(pictures.digits, kDigit), kDigitsZ);
    digits.setText(text);
    digits.setPosition(centre);
    digits.setScale(mirroring(style.upright) * windowFactors().y);
    swell(digits, style.upright);
}

Ref<Action> riseWhile(Ref<Action> fade) {
    // Fade and rise run together. The text uses this twice, so it climbs 50 while it appears and
    // another 50 while it vanishes.
    return act::spawn(act::easeExponentialOut(std::move(fade)),
                      act::easeExponentialOut(act::moveBy(kTextRiseSeconds, kTextRise)));
}

}  // namespace

void showFloatText(Node& target, int value, FloatStyle style) {
    Node& layer = addTravellingLayer(target);
    if (style.kind == FloatKind::Dodge) return addDodge(layer, style.upright);
    addNumber(layer, value, {0, 0}, style);
}

void showFloatText(Node& target, const std::vector<int>& values, FloatStyle style) {
    // Leaves before a layer is made, so an empty list adds nothing to the target.
    if (values.empty()) return;
    Node& layer = addTravellingLayer(target);
    if (style.kind == FloatKind::Dodge) return addDodge(layer, true);

    Vec2 centre{0, 0};
    for (const int value : values) {
        addNumber(layer, value, centre, style);
        centre = autoPoint(motion().multiPosX, motion().multiPosY);
    }
}

void showFloatText(Node& target, const std::string& text, bool upright) {
    showFloatText(target, StringToInt(text), {.kind = FloatKind::Heal, .upright = upright});
}

void showScrollingColorText(Node& target, const std::string& text, Color color, bool upright) {
    Node& layer = target.addChild(make<Node>(), kFloatZ);
    const Vec2 size = autoPoint(kTextLayerSize);
    layer.setSize({size.x, size.y});
    layer.setAnchor({0.5f, 0.5f});
    layer.setPosition(target.position() + Vec2{0, target.size().height / 2});

    Label& label = layer.add<Label>(text, getFontSize());
    label.setColor(color);
    // A gold name with no dark edge is lost against the pale mist and sky behind the back row, and against the figures.
    label.setOutline({0, 0, 0});
    label.setScale(mirroring(upright));
    // Invisible at first, so that the fade-in has something to do.
    label.setOpacity(0);
    // The parts take 0.2, 0.3 and 0.2 seconds, 0.7 in all. The actions run on the label, so the
    // last one has to go to its parent to remove the layer, and the label with it.
    label.run(act::sequence(riseWhile(act::fadeIn(kTextRiseSeconds)), act::delay(kTextHoldSeconds),
                            riseWhile(act::fadeOut(kTextRiseSeconds)),
                            act::call([](Node& text) { floatTextCallbackData(*text.parent()); })));
}

}  // namespace KelControls
