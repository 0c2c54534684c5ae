/*
 * Greys widgets out and passes made-up touches to the dispatcher. Both grey functions share one
 * helper, which looks for an earlier cover among the siblings, shows or hides it, and makes a new
 * one only when there is none to reuse.
 */
#include "client/KelData/KelUtilities/Widgets.h"

#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Panel.h"
#include "engine/scene/Touch.h"

using namespace engine;

namespace KelUtilities {
namespace {

constexpr Color kCoverColor{0, 0, 0};
constexpr std::uint8_t kCoverOpacity = 120;
constexpr int kCoverLift = 10;
constexpr float kStampSlant = 45;

std::string coverName(const Widget& widget) {
    return widget.name() + "_grey";
}

Node* findCover(const Widget& widget) {
    for (const Ref<Node>& sibling : widget.parent()->children()) {
        // The name alone identifies a cover, so siblings need distinct names to get covers of
        // their own.
        if (sibling->name() == coverName(widget)) return sibling.get();
    }
    return nullptr;
}

/// Gives the cover if it had to be made, and null otherwise.
Panel* setCovered(Widget& widget, bool covered, Size size) {
    // This comes before the parent check, so a widget without a parent still has its touches
    // switched.
    widget.setTouchable(!covered);
    if (!widget.parent()) return nullptr;

    Node* existing = findCover(widget);
    if (existing) existing->setVisible(covered);
    if (existing || !covered) return nullptr;

    Panel& cover = widget.parent()->addChild(make<Panel>(size), widget.z() + kCoverLift);
    cover.setName(coverName(widget));
    // The panel is placed by its corner: a size of 100 by 40 around (200, 100) gives (150, 80).
    cover.setPosition(widget.position() - Vec2{size.width, size.height} / 2.0f);
    cover.setBackgroundColor(kCoverColor, kCoverOpacity);
    return &cover;
}

}  // namespace

void setWidgetGrey(Widget& widget, bool grey) {
    setCovered(widget, grey, autoSize(widget.size()));
}

void setWidgetGreyAndImg(Widget& widget, bool grey, const std::string& stamp, float stampScale) {
    Panel* cover = setCovered(widget, grey, widget.size());
    // Null also means that an existing cover was reused, so no second stamp is piled onto it.
    if (!cover) return;

    ImageView& image = cover->add<ImageView>(stamp);
    image.setPosition(cover->localRect().centre());
    image.setRotation(kStampSlant);
    image.setScale(stampScale);
}

void sendTouchBegin(Vec2 point) {
    TouchDispatcher::shared().begin(point);
}

void sendTouchEnd(Vec2 point) {
    TouchDispatcher::shared().end(point);
}

}  // namespace KelUtilities
