#pragma once

#include <string>
#include <vector>

#include "engine/gui/Widget.h"

/// What there is to see and to touch in the running scene.
namespace sight {

/// The node and all below it, in drawing order: the topmost last.
std::vector<engine::Node*> nodesBelow(engine::Node& root);
std::vector<engine::Node*> allNodes();
/// The roots of the layouts on screen, the topmost last.
std::vector<engine::Widget*> shownLayouts();

/// Why a tap on the middle of the node would not reach it; empty if it would.
std::string obstacleTo(const engine::Node& node);

/// Every widget that fits a path of names, the topmost first.
std::vector<engine::Widget*> widgetsNamed(const std::string& path);
/// Of those, one that can be tapped, else one that is shown, else any; null when there is none.
engine::Widget* bestNamed(const std::string& path);
/// The shown nodes whose text holds `text`, the topmost first.
std::vector<engine::Node*> nodesShowing(const std::string& text);

}  // namespace sight
