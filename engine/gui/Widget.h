#pragma once

#include <string>

#include "engine/gui/WidgetLookup.h"
#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

namespace engine {

/// The kinds that a layout file can name. A widget made of another class is `Other`.
enum class WidgetKind {
    Other = 0,
    Button = 3,
    CheckBox = 4,
    ImageView = 7,
    Label = 8,
    LabelAtlas = 9,
    LabelBMFont = 10,
    ListView = 11,
    LoadingBar = 12,
    Panel = 14,
    ScrollView = 15,
    Slider = 16,
    TextArea = 17,
    TextButton = 18,
    TextField = 19,
    PageView = 20,
    DragPanel = 21,
};

/// How the finger on a widget moved, in window coordinates. The points outlast the touch.
struct TouchPoints {
    Vec2 start;
    Vec2 last;
    Vec2 end;
};

/// A node that can be looked up and, below a `GuiLayer`, touched. It is anchored at its centre, panels aside.
class Widget : public Node, public WidgetLookup {
public:
    using Listener = Callback<Widget&>;

    static constexpr int kNoTag = -1;
    static constexpr float kLongClickSeconds = 0.5f;

    explicit Widget(WidgetKind kind = WidgetKind::Other);

    WidgetKind kind() const { return m_kind; }
    /// The closest ancestor that is a widget, or null.
    Widget* parentWidget() const;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Empty except on the root of a loaded layout.
    const std::string& layoutFile() const { return m_layoutFile; }
    void setLayoutFile(std::string file) { m_layoutFile = std::move(file); }

    // States. Each is independent of the others.

    /// Buttons, check boxes, text fields and scroll views start touchable. It says nothing about the children.
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    /// A disabled widget looks disabled and takes no touches.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// The look alone: touches go on.
    void setDisabledLook(bool disabled) { m_disabledLook = disabled; }
    /// Holds the pressed look without a finger, as for the chosen one of a row of tabs.
    void setPressedLook(bool pressed) { m_pressedLook = pressed; }
    bool takesTouches() const { return m_touchable && m_enabled; }
    bool looksDisabled() const { return m_disabledLook || !m_enabled; }
    bool looksPressed() const { return m_pressedLook || m_underFinger; }

    // Touch. Binding a listener replaces the one before, and null clears it. It does not make the widget touchable.

    void onPush(Listener listener) { m_onPush = std::move(listener); }
    void onMove(Listener listener) { m_onMove = std::move(listener); }
    /// The finger was lifted on the widget.
    void onRelease(Listener listener) { m_onRelease = std::move(listener); }
    /// The finger was lifted elsewhere, or began to scroll a view.
    void onCancel(Listener listener) { m_onCancel = std::move(listener); }
    /// The finger has rested on the widget. A release or a cancel still follows.
    void onLongClick(Listener listener) { m_onLongClick = std::move(listener); }
    /// Makes the widget touchable and binds its release.
    void onTap(Listener listener);

    const TouchPoints& touchPoints() const { return m_touchPoints; }
    /// Whether a point of the window lies on the widget.
    virtual bool hitTest(Vec2 windowPoint) const;
    /// Whether the children are drawn and touched only inside the widget's rectangle.
    virtual bool clipsChildren() const { return false; }

    // Sound

    /// What a button plays before it calls its release listener; empty for silence.
    const std::string& musicFile() const { return m_musicFile; }
    void setMusicFile(std::string file) { m_musicFile = std::move(file); }
    /// Gives the file to every button below, except buttons inside buttons.
    void setChildrenButtonMusic(const std::string& file);

protected:
    const Node* lookupRoot() const override { return this; }

    /// How to draw the widget's pictures: in its tint, or grey while it looks disabled.
    Paint paint() const;

    /// What the widget itself does on a push or a move, before the listener.
    virtual void followFinger(Vec2 /*windowPoint*/) {}
    /// What the widget itself does on a release, after the listener.
    virtual void tapped() {}

private:
    friend class GuiLayer;

    void push(Vec2 point);
    void move(Vec2 point);
    void lift(Vec2 point);
    void cancel(Vec2 point);
    void longClick();

    WidgetKind m_kind;
    int m_tag = kNoTag;
    std::string m_layoutFile;
    std::string m_musicFile;
    TouchPoints m_touchPoints;
    Listener m_onPush;
    Listener m_onMove;
    Listener m_onRelease;
    Listener m_onCancel;
    Listener m_onLongClick;
    bool m_touchable = false;
    bool m_enabled = true;
    bool m_disabledLook = false;
    bool m_pressedLook = false;
    bool m_underFinger = false;
};

}  // namespace engine
