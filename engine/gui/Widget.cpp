/*
 * Carries a touch through a widget: `push`, any number of `move`, then `lift` or `cancel`. Each
 * step updates the touch points and the pressed state before it calls a listener, so the listener
 * sees them up to date.
 */
#include "engine/gui/Widget.h"

#include "engine/audio/Audio.h"

namespace engine {
namespace {

constexpr Color kDisabledTint{150, 150, 150};

}  // namespace

Widget::Widget(WidgetKind kind) : m_kind{kind} {
    setAnchor({0.5f, 0.5f});
}

Widget* Widget::parentWidget() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

void Widget::onTap(Listener listener) {
    setTouchable(true);
    onRelease(std::move(listener));
}

bool Widget::hitTest(Vec2 windowPoint) const {
    return size() != Size{} && localRect().contains(toLocal(windowPoint));
}

void Widget::setChildrenButtonMusic(const std::string& file) {
    for (const Ref<Node>& node : children()) {
        auto* child = dynamic_cast<Widget*>(node.get());
        if (!child) continue;
        if (child->kind() == WidgetKind::Button) {
            child->setMusicFile(file);
        } else {
            child->setChildrenButtonMusic(file);
        }
    }
}

Paint Widget::paint() const {
    return {looksDisabled() ? kDisabledTint : color()};
}

void Widget::push(Vec2 point) {
    m_touchPoints.start = m_touchPoints.last = point;
    m_underFinger = true;
    followFinger(point);
    m_onPush(*this);
}

void Widget::move(Vec2 point) {
    m_touchPoints.last = point;
    m_underFinger = hitTest(point);
    followFinger(point);
    m_onMove(*this);
}

void Widget::lift(Vec2 point) {
    // The widget may have been disabled, hidden or taken off the stage since the push, so this is
    // checked again, and the touch then ends as a cancel.
    if (!takesTouches() || !isOnStage() || !isShown() || !hitTest(point)) return cancel(point);
    m_touchPoints.end = point;
    m_underFinger = false;
    if (m_onRelease && m_kind == WidgetKind::Button && !m_musicFile.empty()) Audio::shared().playEffect(m_musicFile);
    m_onRelease(*this);
    // Runs after the listener, so the widget has to outlive whatever the listener does.
    tapped();
}

void Widget::cancel(Vec2 point) {
    m_touchPoints.end = point;
    m_underFinger = false;
    m_onCancel(*this);
}

void Widget::longClick() {
    // A finger that has slid off the widget or has been lifted no longer counts as resting on it.
    if (m_underFinger && isOnStage()) m_onLongClick(*this);
}

}  // namespace engine
