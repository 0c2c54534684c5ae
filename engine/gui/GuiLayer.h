#pragma once

#include "engine/gui/Widget.h"

namespace engine {

/// The node below which widgets take touches; a scene may have several. A touch goes to the topmost shown, touchable
/// widget of all layers and is swallowed only then. Scrolling and the long click need no update from outside.
class GuiLayer : public Node, public WidgetLookup {
public:
    static constexpr int kTouchPriority = 5;

    GuiLayer();
    ~GuiLayer() override;

    /// The widget of the running scene that a touch at that point of the window would go to, or null.
    static Widget* widgetAt(Vec2 windowPoint);

protected:
    const Node* lookupRoot() const override { return this; }
};

}  // namespace engine
