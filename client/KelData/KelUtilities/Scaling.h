#pragma once

#include "engine/gui/Adapt.h"

/// Maps the 1280 x 720 space that the game is designed in to the window. Each axis stretches on its own.
namespace KelUtilities {

engine::Vec2 windowCentre();

/// Sets the node's scale to the window's factors, times `factor`.
void autoScale(engine::Node& node, float factor = 1);

engine::Vec2 autoPoint(engine::Vec2 point);
engine::Vec2 autoPoint(float x, float y);
/// Maps the node's position.
void autoPoint(engine::Node& node);

engine::Size autoSize(float width, float height);
engine::Size autoSize(const engine::Size& size);
/// A size that can be changed is changed in place as well.
engine::Size autoSize(engine::Size& size);

}  // namespace KelUtilities
