#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// The size that a layout is drawn for unless it says otherwise.
inline constexpr Size kLayoutSize{1280, 720};

/// Stretches a tree by the factors: positions are multiplied, panels are resized and their children adapted in turn,
/// and any other node is scaled with all that it holds. A panel's children thus stay in window units.
///
/// Without `scaleAdapt` nothing is scaled; with `equalProportions` nodes are scaled by the smaller factor both ways.
void adapt(Node& root, Vec2 factors, bool scaleAdapt = true, bool equalProportions = false);

/// How many times wider and higher than `designSize` the window is.
Vec2 windowFactors(Size designSize = kLayoutSize);

/// Adapts a tree that was laid out for `designSize` to the window. Do it once for each node.
void adaptToWindow(Node& root, Size designSize = kLayoutSize, bool scaleAdapt = true, bool equalProportions = false);

}  // namespace engine
