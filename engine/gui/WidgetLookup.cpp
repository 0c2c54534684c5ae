/*
 * Searches a node tree for widgets by name or tag. Both searches pass a matcher to one recursive
 * template, which starts below the root that `lookupRoot` gives. The accessors that return
 * references go through `lookUp` in the header, which calls `reportMissing` when the search or the
 * cast fails and then gives an inert widget.
 */
#include "engine/gui/WidgetLookup.h"

#include "engine/core/Log.h"
#include "engine/gui/Gui.h"

namespace engine {
namespace {

// Tests the direct children before it goes down into one of them, and does so again at each level.
// This is not a search by depth: a match three levels down in the first subtree wins over one two
// levels down in the second.
template <class Test>
Widget* findBelow(const Node* root, const Test& matches) {
    if (!root) return nullptr;
    for (const Ref<Node>& child : root->children()) {
        if (Widget* found = matches(*child)) return found;
    }
    for (const Ref<Node>& child : root->children()) {
        if (Widget* found = findBelow(child.get(), matches)) return found;
    }
    return nullptr;
}

Widget* asLayoutRoot(Node& node) {
    auto* widget = dynamic_cast<Widget*>(&node);
    return widget && !widget->layoutFile().empty() ? widget : nullptr;
}

/// The layout that the node is part of, or else the first one that it holds.
std::string layoutOf(const Node* root) {
    // The walk starts at the root itself, so the nearest enclosing layout wins. A null root skips
    // the loop, finds nothing below and ends as "(no layout)".
    for (const Node* node = root; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->layoutFile().empty()) return widget->layoutFile();
    }
    const Widget* held = findBelow(root, asLayoutRoot);
    return held ? held->layoutFile() : "(no layout)";
}

}  // namespace

Widget* WidgetLookup::find(std::string_view name) const {
    // A node of the right name that is no widget gives null, so the search goes on past it.
    return findBelow(lookupRoot(),
                     [name](Node& node) { return node.name() == name ? dynamic_cast<Widget*>(&node) : nullptr; });
}

Widget* WidgetLookup::findByTag(int tag) const {
    return findBelow(lookupRoot(), [tag](Node& node) {
        auto* widget = dynamic_cast<Widget*>(&node);
        return widget && widget->tag() == tag ? widget : nullptr;
    });
}

void WidgetLookup::reportMissing(std::string_view name) const {
    // `%s` needs a terminated string, which a `string_view` does not promise, hence the copy of
    // the name.
    log::error("%s: the widget \"%s\" is %s", layoutOf(lookupRoot()).c_str(), std::string{name}.c_str(),
               find(name) ? "of another kind" : "missing");
}

Widget& WidgetLookup::widget(std::string_view name) const {
    return lookUp<Widget>(name);
}

AtlasLabel& WidgetLookup::atlas(std::string_view name) const {
    return lookUp<AtlasLabel>(name);
}

Button& WidgetLookup::button(std::string_view name) const {
    return lookUp<Button>(name);
}

CheckBox& WidgetLookup::checkBox(std::string_view name) const {
    return lookUp<CheckBox>(name);
}

ImageView& WidgetLookup::image(std::string_view name) const {
    return lookUp<ImageView>(name);
}

Label& WidgetLookup::label(std::string_view name) const {
    return lookUp<Label>(name);
}

LoadingBar& WidgetLookup::loadingBar(std::string_view name) const {
    return lookUp<LoadingBar>(name);
}

PageView& WidgetLookup::pageView(std::string_view name) const {
    return lookUp<PageView>(name);
}

Panel& WidgetLookup::panel(std::string_view name) const {
    return lookUp<Panel>(name);
}

RichText& WidgetLookup::richText(std::string_view name) const {
    return lookUp<RichText>(name);
}

ScrollView& WidgetLookup::scrollView(std::string_view name) const {
    return lookUp<ScrollView>(name);
}

TextArea& WidgetLookup::textArea(std::string_view name) const {
    return lookUp<TextArea>(name);
}

TextField& WidgetLookup::textField(std::string_view name) const {
    return lookUp<TextField>(name);
}

}  // namespace engine
