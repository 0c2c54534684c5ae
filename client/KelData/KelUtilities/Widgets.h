#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Widget;
}

namespace KelUtilities {

/// Puts a widget that is anchored at its centre under a translucent black panel and stops its touches, or undoes both.
/// The cover is a sibling, named after the widget with "_grey" appended.
void setWidgetGrey(engine::Widget& widget, bool grey);
/// The same with a slanted stamp on the cover, which keeps its first stamp. This cover is not scaled to the window.
void setWidgetGreyAndImg(engine::Widget& widget, bool grey, const std::string& stamp, float stampScale);

/// Puts a finger down at a point of the window, as if it were the player's.
void sendTouchBegin(engine::Vec2 point);
void sendTouchEnd(engine::Vec2 point);

}  // namespace KelUtilities
