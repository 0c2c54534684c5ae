/*
 * Builds the panels that show an animated figure with its shadow, captions and marks, one create
 * overload for each kind of place. Each overload makes the figure, scales it and, where the figure
 * itself is moved, places it before mount wraps it into the container, since the shadow and
 * several captions are placed from it. The container's name and the captions' node tags are the
 * only links by which the challenge functions find a caption again later.
 */
#include "client/Classes/Widgets/RolePanel.h"

#include <cmath>

#include "client/Classes/Widgets/ArmaturePlus.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Markup.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/core/Log.h"
#include "engine/gui/ImageView.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr char kPanelName[] = "ArmaturePlusPanel";
constexpr char kContainerName[] = "Container";
constexpr char kFigureName[] = "ArmaturePlus";
constexpr char kMarkName[] = "Widget";
constexpr char kPlateName[] = "Plate";

// The shadow, the ink behind a caption and the plate under one share kShadowZ, each among its own
// siblings.
enum Z { kShadowZ = -1, kCaptionZ = 1, kContainerZ = 1, kLadderPanelZ = 2, kMapMarkZ = 5, kChallengeMarkZ = 21 };

constexpr Vec2 kCentre{0.5f, 0.5f};
/// A map's marks hover at one height, whatever the model's.
constexpr float kUsualHeight = 125;
/// From the feet down to the name, in design units on the ladder and the maps, and in window units elsewhere.
constexpr float kScaledNameDrop = 25;
constexpr float kNameDrop = 20;
/// Centred, a caption of two lines would reach up over the feet.
constexpr Vec2 kTwoLineAnchor{0.5f, 0.72f};
constexpr float kUpperCaptionGap = 15;
constexpr float kCaptionSize = 20;
constexpr Size kInkMargin{44, 8};

constexpr int kStageTilt = 41;
constexpr int kNameTag = 12;
constexpr int kCostTag = 13;
constexpr float kChallengeNameSize = 40;
/// Any larger, and in a window 720 high the captions of neighbours would run into each other.
constexpr float kChallengeCaptionScale = 1;
constexpr float kChallengeMarkGap = 20;
constexpr Vec2 kChallengeNamePosition{0, -20};
constexpr Vec2 kCostPosition{0, 50};
constexpr Size kPlateMargin{16, 4};
constexpr Borders kPlateBorders{10, 10, 10, 10};
constexpr std::uint8_t kPlateOpacity = 150;

/// A height in design units, in window units.
float up(float height) {
    return autoPoint(0, height).y;
}

Vec2 mirroredScale(float scale) {
    // Only x keeps the sign, so a negative scale mirrors the figure without turning it upside
    // down: -0.5 gives -0.66 by 0.66.
    return Vec2{scale, std::abs(scale)} * kFigureEnlargement;
}

Color nameColor(std::optional<int> quality) {
    return quality ? qualityColor(*quality) : TextColor::White;
}

/// Puts the panel's figure, which is in its place already, into the container, on its shadow.
template <class Figure>
NodeContainer& mount(FigurePanel<Figure>& panel, int containerZ) {
    NodeContainer& container = panel.addChild(wrapInContainer(&panel.figure(), containerZ));
    container.setName(kContainerName);
    panel.figure().setName(kFigureName);

    ImageView& shadow = container.addChild(make<ImageView>("zdjm_rwyy.png"), kShadowZ);
    // The place is copied once, so the shadow does not follow a figure that is moved afterwards.
    shadow.setPosition(panel.figure().position());
    autoScale(shadow);
    return container;
}

RichText& addCaption(Node& container, const std::string& markup, Color color, Vec2 position,
                     float fontSize = std::floor(up(kCaptionSize))) {
    // The default font size is rounded down to a whole number: where the window makes 26.7 of
    // kCaptionSize, the caption gets 26.
    RichText& caption = container.addChild(createNameLabel(markup, color, fontSize), kCaptionZ);
    caption.setPosition(position);
    return caption;
}

/// Keeps a caption readable on pale ground.
void addInkBehind(const RichText& caption) {
    // The ink is a sibling of the caption and takes its measure now, so the caption needs its
    // parent, text and position first. Without window scaling a caption of 100 by 24 gets ink of
    // 144 by 32.
    auto& ink = caption.parent()->addChild(make<ImageView>("ui_brush.png"), kShadowZ);
    ink.setPosition(caption.position());
    ink.setSize({caption.size().width + up(kInkMargin.width), caption.size().height + up(kInkMargin.height)});
}

void addMark(Node& container, const Ref<Widget>& mark, Vec2 head) {
    mark->setAnchor(kCentre);
    mark->setName(kMarkName);
    // The anchor is the centre, so half the height, scaled like the mark itself, rests its lower
    // edge on the head.
    mark->setPosition(head + Vec2{0, up(mark->size().height / 2)});
    autoScale(*mark);
    // No z is passed, so a caller that wants one sets it on the mark beforehand.
    container.addChild(mark);
}

/// A widget's listener that hands the figure on; the default method where there is none to hand it to.
Widget::Listener forward(KelArmature& figure, Callback<KelArmature&> listener, void (KelArmature::*usual)()) {
    // With a listener the usual method is not called. The figure is captured by plain reference
    // because it keeps this closure itself; a counted reference would make it hold itself alive.
    if (!listener) return {&figure, usual};
    return [&figure, listener = std::move(listener)] { listener(figure); };
}

/// An idle figure that shows it is pressed.
Ref<RolePanel> createRolePanel(const std::string& model, int id, Callback<KelArmature&> onRelease, int tilt = 0) {
    const Ref<KelArmature> figure = KelArmature::create(addArmatureFileInfo(model), tilt);
    // Null means that no figure could be made for the model, and each caller has to deal with it.
    if (!figure) return nullptr;

    // The figure carries the bare id. Where mountTagged is used, id 7 gives the tags 7 for the
    // figure, 10007 for the container and 20007 for the panel.
    figure->setTag(id);
    figure->getArmature().play(kIdleMovement);
    figure->onPush({figure.get(), &KelArmature::onKelArmaturePushEvent});
    figure->onCancel({figure.get(), &KelArmature::onKelArmatureCancelEvent});
    figure->onTap(forward(*figure, std::move(onRelease), &KelArmature::onKelArmatureReleaseEvent));

    auto panel = make<RolePanel>(figure);
    panel->setName(kPanelName);
    return panel;
}

NodeContainer& mountTagged(RolePanel& panel, int id) {
    NodeContainer& container = mount(panel, kContainerZ);
    // The id may come from a reply and be of any size.
    container.setTag(static_cast<int>(std::int64_t{id} + RolePanel::kContainerTagOffset));
    // Added as 64-bit numbers, because an int near its limit would overflow, which is undefined;
    // the cast back wraps instead, so 2147483647 ends up as -2147463649.
    panel.setTag(static_cast<int>(std::int64_t{id} + RolePanel::kPanelTagOffset));
    return container;
}

// Expects the idle movement to be running already, which is why Alive needs nothing. Death
// replaces it and plays once, and such a figure still takes touches; Inert halts the movement and
// refuses them.
void pose(KelArmature& figure, ChallengeFigure::State state) {
    switch (state) {
        case ChallengeFigure::State::Alive: return;
        case ChallengeFigure::State::Dead: return figure.getArmature().play("Death", Loop::Once);
        case ChallengeFigure::State::Inert: figure.getArmature().stop(); return figure.setTouchable(false);
    }
}

std::string costMarkup(unsigned cost, EMONEY kind) {
    // Any other kind of money gives an empty text, on which setChallengeCaption hides the plate.
    if (kind != EMONEY::Silver && kind != EMONEY::Gold) return {};
    return format(
        "<p style=\"text-align:center;line-height:20px; margin:0px; padding:0px\" >\t"
        "<font face=\"%s\"  color=\"%s\">下毒消耗：%u%s\t\t</font>\t</p>",
        kNameFont, kind == EMONEY::Silver ? "#BFD3E2" : "#FFDD6F", cost, moneyName(kind).c_str());
}

// Makes the caption without text; updateChallengeCaptions finds it by its node tag and fills it.
// The plate is a child of the caption, so it moves, scales and hides with it. At a window factor
// of 0.8 the caption's scale becomes 1.25.
RichText& addChallengeCaption(Node& container, int nodeTag, Vec2 position) {
    RichText& caption = container.addChild(make<RichText>(), kCaptionZ);
    caption.setNodeTag(nodeTag);
    caption.setAnchor(kCentre);
    caption.setPosition(position);
    ImageView& plate = caption.addChild(make<ImageView>("ui_shade.png"), kShadowZ);
    plate.setName(kPlateName);
    // Light enough to let the figure behind show through.
    plate.setOpacity(kPlateOpacity);
    // The stage lies far back: a smaller window keeps the captions at the size that they have in one 720 high.
    if (windowFactors().y <= 1) caption.setScale(kChallengeCaptionScale / windowFactors().y);
    return caption;
}

/// The plate behind the caption keeps it readable over the ground and the figure.
void setChallengeCaption(RichText& caption, const std::string& markup) {
    // The text comes first because the plate is measured from the caption's new size: 100 by 40
    // gives a plate of 116 by 44. For an empty text the plate is hidden, as the margins alone
    // would still give it a size.
    caption.setText(markup);
    ImageView& plate = caption.image(kPlateName);
    plate.setSlice(kPlateBorders);
    plate.setSize({caption.size().width + kPlateMargin.width, caption.size().height + kPlateMargin.height});
    plate.setVisible(!markup.empty());
}

RichText* findCaption(RolePanel& panel, int nodeTag) {
    const Widget* container = panel.find(kContainerName);
    // Null both for a panel without a container and for a container without this caption, so
    // callers must test the result.
    return container ? dynamic_cast<RichText*>(container->childByNodeTag(nodeTag)) : nullptr;
}

}  // namespace

Ref<RolePanel> ArmaturePlus::create(const LadderFigure& spec) {
    Ref<RolePanel> panel = createRolePanel(spec.model, spec.tag, spec.onRelease);
    if (!panel) return nullptr;
    panel->setZ(kLadderPanelZ);

    KelArmature& figure = panel->figure();
    figure.setPosition(spec.position);
    // The vertical window factor is applied before mirroring, and the sign survives it. The height
    // for the upper caption is read only after this.
    figure.setScale(mirroredScale(up(spec.scale)));

    NodeContainer& container = mountTagged(*panel, spec.tag);
    const float top = figure.bounds().size.height + up(kUpperCaptionGap);
    // The figure stands away from the panel's origin here, so both captions are measured from its
    // position. This lower one gets no ink.
    addCaption(container, spec.lowerText, TextColor::White, spec.position - Vec2{0, up(kScaledNameDrop)})
        .setAnchor(kTwoLineAnchor);
    addInkBehind(addCaption(container, spec.upperText, TextColor::White, spec.position + Vec2{0, top}));
    return panel;
}

Ref<StagePanel> ArmaturePlus::create(const StageFigure& spec) {
    const Ref<ArmaturePlus> figure = create(addArmatureFileInfo(spec.model));
    if (!figure) return nullptr;
    figure->comeAlive(spec.onRelease);
    figure->setPosition(autoPoint(spec.position));
    autoScale(*figure, kFigureEnlargement);

    auto panel = make<StagePanel>(figure);
    panel->setZ(kFigureZ);
    NodeContainer& container = mount(*panel, kFigureZ);
    // The tag is used as it is, without the offset that ladder and map figures add.
    container.setTag(spec.tag);
    addInkBehind(addCaption(container, spec.name, nameColor(spec.quality), figure->position() - Vec2{0, kNameDrop}));
    // A mark given with Nowhere is not added at all.
    if (spec.mark && spec.where == StageFigure::PositionEnum::OverHead) {
        addMark(container, spec.mark, figure->position() + Vec2{0, figure->bounds().size.height});
    }
    return panel;
}

Ref<RolePanel> ArmaturePlus::create(const MapFigure& spec) {
    Ref<RolePanel> panel = createRolePanel(spec.model, spec.tag, spec.onRelease);
    if (!panel) return nullptr;
    // The lower a figure stands, the higher its z: one at y 100 lies 100 above one at y 200.
    // Fractions are cut off.
    panel->setZ(static_cast<int>(kLayoutSize.height - spec.position.y));
    // The panel is moved and the figure stays at its origin, so the name and the mark below are
    // placed from zero.
    panel->setPosition(autoPoint(spec.position));
    panel->setSize(panel->figure().size());
    autoScale(panel->figure(), spec.scale * kFigureEnlargement);

    NodeContainer& container = mountTagged(*panel, spec.tag);
    const Color color = spec.goldenName ? TextColor::Gold : TextColor::White;
    addInkBehind(addCaption(container, spec.name, color, {0, -up(kScaledNameDrop)}));
    if (spec.mark) {
        spec.mark->setZ(kMapMarkZ);
        addMark(container, spec.mark, {0, up(kUsualHeight) * kFigureEnlargement});
    }
    return panel;
}

Ref<RolePanel> ArmaturePlus::create(const ChallengeFigure& spec) {
    Ref<RolePanel> panel = createRolePanel(spec.model, spec.tag, spec.onRelease, kStageTilt);
    if (!panel) return make<RolePanel>(make<KelArmature>());

    KelArmature& figure = panel->figure();
    figure.setAnchor({0.5f, 0});
    figure.setScale(mirroredScale(spec.scale));
    // These replace the listeners set by createRolePanel; a cancelled touch goes to onRelease, so
    // whatever onPush began can be ended there.
    figure.onPush(forward(figure, spec.onPush, &KelArmature::onKelArmaturePushEvent));
    figure.onCancel(forward(figure, spec.onRelease, &KelArmature::onKelArmatureCancelEvent));
    pose(figure, spec.state);

    panel->setZ(spec.tag);
    panel->setTag(spec.tag);
    panel->setPosition(spec.position);
    panel->setSize(figure.size());

    NodeContainer& container = mount(*panel, kFigureZ);
    addChallengeCaption(container, kNameTag, kChallengeNamePosition);
    // Without a cost there is no label, and a later update with a cost does not create one.
    if (spec.cost > 0) addChallengeCaption(container, kCostTag, kCostPosition).setVisible(false);
    updateChallengeCaptions(*panel, spec);

    if (spec.mark) {
        // The mark's own scale counts: 40 high at scale 0.5 is 20, so over a figure 200 high it is
        // placed at 240.
        const float markHeight = spec.mark->size().height * spec.mark->scale().y;
        spec.mark->setPosition({0, figure.size().height + kChallengeMarkGap + markHeight});
        container.addChild(spec.mark, kChallengeMarkZ);
    }
    // Added to the panel and not to the container, so a search inside the container does not meet
    // it.
    if (spec.extraPanel) panel->addChild(spec.extraPanel, kChallengeMarkZ);
    return panel;
}

void updateChallengeCaptions(RolePanel& panel, const ChallengeFigure& figure) {
    if (RichText* name = findCaption(panel, kNameTag)) {
        registerOutlinedFont(kNameFont, kChallengeNameSize);
        setChallengeCaption(*name, paragraphMarkup(figure.name, nameColor(figure.quality)));
    }
    if (RichText* cost = findCaption(panel, kCostTag)) {
        // The cost's markup names this font, so it is registered before the text is set.
        registerOutlinedFont(kNameFont, kCaptionSize);
        setChallengeCaption(*cost, costMarkup(figure.cost, figure.costKind));
    }
}

void showChallengeCost(RolePanel& panel, bool shown) {
    // Does nothing for a monster that was created without a cost.
    if (RichText* cost = findCaption(panel, kCostTag)) cost->setVisible(shown);
}
