#include "engine/gui/Adapt.h"

#include <algorithm>

#include "engine/gui/Panel.h"
#include "engine/scene/Director.h"

namespace engine {

void adapt(Node& root, Vec2 factors, bool scaleAdapt, bool equalProportions) {
    root.setPosition(root.position() * factors);
    if (auto* panel = dynamic_cast<Panel*>(&root)) {
        panel->stretch(factors);
        for (const Ref<Node>& child : panel->children()) adapt(*child, factors, scaleAdapt, equalProportions);
    } else if (scaleAdapt) {
        root.setScale(root.scale() * (equalProportions ? Vec2{std::min(factors.x, factors.y)} : factors));
    }
}

Vec2 windowFactors(Size designSize) {
    const Size window = Director::shared().frameSize();
    return {window.width / designSize.width, window.height / designSize.height};
}

void adaptToWindow(Node& root, Size designSize, bool scaleAdapt, bool equalProportions) {
    adapt(root, windowFactors(designSize), scaleAdapt, equalProportions);
}

}  // namespace engine
