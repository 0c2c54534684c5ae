#include "engine/gui/GuiLayer.h"

#include <cmath>

#include "engine/gui/Adapt.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"

namespace engine {
namespace {

/// How far a finger may stray, in design units, before it scrolls instead of tapping.
constexpr float kTapSlack = 12;

struct Hit {
    Widget* widget = nullptr;
    const GuiLayer* layer = nullptr;
};

/// Searches against the order of drawing.
Hit topmostAt(Node& node, Vec2 point, const GuiLayer* layer) {
    if (!node.isVisible()) return {};
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!widget) {
        if (const auto* inner = dynamic_cast<const GuiLayer*>(&node)) layer = inner;
    } else if (widget->clipsChildren() && !widget->localRect().contains(widget->toLocal(point))) {
        return {};
    }

    const bool isHit = layer && widget && widget->takesTouches() && widget->hitTest(point);
    const std::span<const Ref<Node>> children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Children with a negative z lie behind the widget, but a panel is only their backing.
        if (isHit && (*child)->z() < 0 && !dynamic_cast<Panel*>(widget)) break;
        if (const Hit hit = topmostAt(**child, point, layer); hit.widget) return hit;
    }
    return isHit ? Hit{widget, layer} : Hit{};
}

Hit hitAt(Vec2 point) {
    Scene* scene = Director::shared().runningScene();
    return scene ? topmostAt(*scene, point, nullptr) : Hit{};
}

}  // namespace

GuiLayer::GuiLayer() {
    TouchDispatcher::shared().add(*this, TouchDispatcher::kGuiPriority, Swallow::Yes);
}

Widget* GuiLayer::widgetAt(Vec2 windowPoint) {
    return hitAt(windowPoint).widget;
}

bool GuiLayer::onTouchBegan(const Touch& touch) {
    const Hit hit = hitAt(touch.position);
    if (Keyboard::shared().focusedNode() != hit.widget) Keyboard::shared().clearFocus();
    if (hit.layer != this) return false;

    // A touch is still open when its own push listener has begun this one.
    const Ref<Widget> widget = hit.widget;
    onTouchCancelled(touch);

    for (Node* node = widget.get(); node && node != this; node = node->parent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->takesTouches()) m_viewsAround.push_back(view);
    }
    // A finger that catches sliding content means to stop it, not to tap what happens to pass by.
    for (const Ref<ScrollView>& view : m_viewsAround) {
        if (!view->isSlidingFast()) continue;
        startDrag(*view);
        return true;
    }

    m_pressed = widget;
    scheduleOnce({this, &GuiLayer::onFingerRested}, Widget::kLongClickSeconds);
    widget->push(touch.position);
    return true;
}

void GuiLayer::onTouchMoved(const Touch& touch) {
    if (const Ref<ScrollView> view = m_dragged) return view->drag(touch.previous, touch.position);
    const Ref<Widget> widget = m_pressed;
    if (!widget) return;

    const Ref<ScrollView> view = viewToDrag((touch.position - touch.start) / windowFactors());
    if (!view) return widget->move(touch.position);
    startDrag(*view);
    view->drag(touch.start, touch.position);
    widget->cancel(touch.position);
}

void GuiLayer::onTouchEnded(const Touch& touch) {
    if (const Ref<Widget> widget = endTouch()) widget->lift(touch.position);
}

void GuiLayer::onTouchCancelled(const Touch& touch) {
    if (const Ref<Widget> widget = endTouch()) widget->cancel(touch.position);
}

void GuiLayer::onFingerRested() {
    if (const Ref<Widget> widget = m_pressed) widget->longClick();
}

ScrollView* GuiLayer::viewToDrag(Vec2 way) const {
    for (const Ref<ScrollView>& view : m_viewsAround) {
        if (view->direction() == ScrollDirection::None) continue;
        if (std::abs(view->direction() == ScrollDirection::Vertical ? way.y : way.x) > kTapSlack) return view.get();
    }
    return nullptr;
}

void GuiLayer::startDrag(ScrollView& view) {
    m_pressed = nullptr;
    m_dragged = &view;
    view.beginDrag();
}

/// Forgets the touch before any listener runs, since a listener may begin the next one.
Ref<Widget> GuiLayer::endTouch() {
    unschedule(&GuiLayer::onFingerRested);
    m_viewsAround.clear();
    Ref<Widget> widget = std::exchange(m_pressed, nullptr);
    if (const Ref<ScrollView> view = std::exchange(m_dragged, nullptr)) view->endDrag();
    return widget;
}

}  // namespace engine
