#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Widget.h"

namespace Json {
class Value;
}

namespace engine {

/// One widget of a layout file that is read but not built.
struct wdgDefinition {
    static constexpr int kNoParent = -1;

    std::shared_ptr<const Json::Value> options;
    WidgetKind kind = WidgetKind::Other;
    /// An index into the same list.
    int parent = kNoParent;
};

/// A layout file that is read but not built, kept by whoever builds it on a later frame.
struct allWdgDefinition {
    /// Forgets the widgets and the animation, but not the file name or `ready`.
    void clear();

    /// A widget before its children; the root first.
    std::vector<wdgDefinition> definitions;
    std::shared_ptr<const Json::Value> animation;
    std::string fileName;
    Size designSize;
    bool oldFormat = false;
    bool ready = false;
};

// assets/layouts/widgets.libsonnet describes the file. A missing or damaged one logs an error and gives no widget.

/// Builds a layout and adapts it to the window.
Ref<Widget> loadLayout(const std::string& fileName);
/// Builds a layout in its design units.
Ref<Widget> loadUnadaptedLayout(const std::string& fileName);

/// The first half of loading: reads the file, and makes `defs` ready if that went well.
void createWidgetDefsFromJsonFile(const std::string& fileName, allWdgDefinition& defs);
/// The same from the text of a file.
void widgetDefsFromJsonText(const std::string& fileName, const std::string& text, allWdgDefinition& defs);
/// The second half: builds the widgets, in design units.
Ref<Widget> widgetFromDefs(const allWdgDefinition& defs);
/// The second half, adapted to the window.
Ref<Widget> createWidgetFromDefsWithAdapt(bool scaleAdapt, bool equalProportions, const allWdgDefinition& defs);

}  // namespace engine
