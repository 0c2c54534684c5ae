#pragma once

#include <vector>

#include "engine/gui/ScrollView.h"
#include "engine/scene/Touch.h"

namespace engine {

/// The node below which widgets take touches; a scene may have several. A touch goes to the topmost shown, touchable
/// widget of all layers and is swallowed only then. Scrolling and the long click need no update from outside.
class GuiLayer : public Node, public WidgetLookup, public TouchListener {
public:
    GuiLayer();

    /// The widget of the running scene that a touch at that point of the window would go to, or null.
    static Widget* widgetAt(Vec2 windowPoint);

protected:
    const Node* lookupRoot() const override { return this; }

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void onFingerRested();
    ScrollView* viewToDrag(Vec2 way) const;
    void startDrag(ScrollView& view);
    Ref<Widget> endTouch();

    /// A touch belongs to the pressed widget until it drags one of the views around that widget.
    Ref<Widget> m_pressed;
    Ref<ScrollView> m_dragged;
    /// The innermost first.
    std::vector<Ref<ScrollView>> m_viewsAround;
};

}  // namespace engine
