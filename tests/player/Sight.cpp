/*
 * Answers what a player could see and touch by walking the node tree of the running scene. The
 * tree is flattened with parents before children, and the searches reverse that list so that the
 * topmost match comes first. `obstacleTo` compares a node with the widget that would take a touch
 * at its centre, and `bestNamed` uses it to choose among widgets that fit the same path.
 */
#include "tests/player/Sight.h"

#include <algorithm>
#include <ranges>

#include "client/KelData/KelUtilities/Text.h"
#include "engine/gui/GuiLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

void collect(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (const Ref<Node>& child : node.children()) collect(*child, nodes);
}

// A node counts as within itself; a null ancestor is never matched, as the walk then ends on null.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

// Matches from the last name upwards and lets other nodes lie between: "shop/buy" fits a node
// "buy" whose grandparent is "shop". `names` is a copy because matches are popped off it, and it
// must hold at least one name.
bool fitsPath(const Node& node, std::vector<std::string> names) {
    if (node.name() != names.back()) return false;
    for (const Node* above = &node; above && !names.empty(); above = above->parent()) {
        if (above->name() == names.back()) names.pop_back();
    }
    return names.empty();
}

}  // namespace

std::vector<Node*> sight::nodesBelow(Node& root) {
    std::vector<Node*> nodes;
    collect(root, nodes);
    return nodes;
}

std::vector<Node*> sight::allNodes() {
    Scene* scene = Director::shared().runningScene();
    // Without a running scene the list is empty, and so are the results of the searches built on
    // it.
    return scene ? nodesBelow(*scene) : std::vector<Node*>{};
}

std::vector<Widget*> sight::shownLayouts() {
    std::vector<Widget*> roots;
    for (Node* node : allNodes()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && !widget->layoutFile().empty() && widget->isShown()) roots.push_back(widget);
    }
    return roots;
}

std::string sight::obstacleTo(const Node& node) {
    const Vec2 point = node.windowBounds().centre();
    if (!node.isOnStage() || !node.isShown()) return "it is hidden";
    if (!Rect{{0, 0}, Director::shared().frameSize()}.contains(point)) return "it is off screen";

    const Widget* taker = GuiLayer::widgetAt(point);
    const auto* widget = dynamic_cast<const Widget*>(&node);
    // A plain node with no taker is not reported as blocked, while a widget there is expected to
    // take the touch itself.
    if (!taker) return widget ? "nothing there takes a touch" : "";
    // The taker may also be a descendant, so a touch on a button inside a panel counts as reaching
    // the panel.
    if (isWithin(taker, &node)) return "";
    // A touchable widget gets no allowance for its surroundings: if something else takes the
    // touch, it is either disabled or covered. Other nodes may lie in the taker or share a parent
    // with it, unless the taker is as wide as the frame, like a backdrop.
    if (widget && widget->isTouchable()) {
        if (!widget->isEnabled()) return "it is disabled";
    } else if (isWithin(&node, taker) || isWithin(taker, node.parent())) {
        // A caption, whose touches go to the button or the cell that it is part of.
        if (taker->size().width < Director::shared().frameSize().width && taker->name() != "scene_ui_grey_img")
            return "";
    }
    return "the touch would go to \"" + taker->name() + "\"";
}

std::vector<Widget*> sight::widgetsNamed(const std::string& path) {
    const std::vector<std::string> names = KelUtilities::stringSplitToString(path, '/');
    const std::vector<Node*> nodes = allNodes();
    std::vector<Widget*> widgets;
    for (Node* node : nodes | std::views::reverse) {
        if (auto* widget = dynamic_cast<Widget*>(node); widget && fitsPath(*node, names)) widgets.push_back(widget);
    }
    return widgets;
}

Widget* sight::bestNamed(const std::string& path) {
    const std::vector<Widget*> widgets = widgetsNamed(path);
    if (widgets.empty()) return nullptr;
    // Pairs compare their first member first, so reachable beats merely shown, and shown beats
    // hidden. Among equals the first one wins, which is the topmost.
    return std::ranges::max(widgets, {}, [](const Widget* widget) {
        return std::pair{obstacleTo(*widget).empty(), widget->isShown()};
    });
}

std::vector<Node*> sight::nodesShowing(const std::string& text) {
    std::vector<Node*> nodes = allNodes();
    std::erase_if(
        nodes, [&](const Node* node) { return node->plainText().find(text) == std::string::npos || !node->isShown(); });
    std::ranges::reverse(nodes);
    return nodes;
}
