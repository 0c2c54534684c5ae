/*
 * Multiplies design coordinates by the ratio of window to layout, separately for x and y.
 */
#include "client/KelData/KelUtilities/Scaling.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace KelUtilities {

Vec2 windowCentre() {
    return Rect{{}, Director::shared().frameSize()}.centre();
}

// Replaces the node's scale, so repeated calls do not add up.
void autoScale(Node& node, float factor) {
    node.setScale(windowFactors() * factor);
}

Vec2 autoPoint(Vec2 point) {
    return autoPoint(point.x, point.y);
}

Vec2 autoPoint(float x, float y) {
    const Size window = Director::shared().frameSize();
    // In a 1600 x 720 window, (640, 360) maps to (800, 360).
    return {x * window.width / kLayoutSize.width, y * window.height / kLayoutSize.height};
}

void autoPoint(Node& node) {
    node.setPosition(autoPoint(node.position()));
}

Size autoSize(float width, float height) {
    const Vec2 corner = autoPoint(width, height);
    return {corner.x, corner.y};
}

Size autoSize(const Size& size) {
    return autoSize(size.width, size.height);
}

// Chosen for any non-const variable. Calling it twice on the same one scales it twice.
Size autoSize(Size& size) {
    size = autoSize(size.width, size.height);
    return size;
}

}  // namespace KelUtilities
