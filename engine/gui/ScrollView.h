#pragma once

#include "engine/gui/Panel.h"

namespace engine {

enum class ScrollDirection { None = 0, Vertical = 1, Horizontal = 2 };

enum class ScrollMode {
    /// A drag stops at the ends of the content.
    Clamped = 1,
    /// A drag pulls past the ends, and the content slides on after it.
    Elastic = 2,
};

/// Where the content is moving.
enum class ScrollMotion { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

/// A clipping panel whose children can be dragged. It moves the children themselves, and their extents are its bounds.
/// It starts touchable, vertical and elastic, and runs by itself while it is on stage.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, WidgetKind kind = WidgetKind::ScrollView);

    ScrollDirection direction() const { return m_direction; }
    /// May change during a touch.
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollMode moveMode() const { return m_moveMode; }
    void setMoveMode(ScrollMode mode) { m_moveMode = mode; }
    ScrollMotion moveDirection() const { return m_moveDirection; }

    /// Moves the content up or right at once (negative: down or left), as far as its ends allow. True if it moved.
    bool scrollBy(float distance);
    /// Whether the content is being dragged, sliding or returning.
    bool isScrolling() const { return m_phase != Phase::Resting; }
    /// Ends a slide or a return where it is, without an event.
    void stopScrolling();

    /// The content has come to rest after a drag.
    void onScrollEnd(Listener listener) { m_onScrollEnd = std::move(listener); }
    /// A scroll has brought that end of the content into view.
    void onScrollToTop(Listener listener) { m_onTop = std::move(listener); }
    void onScrollToBottom(Listener listener) { m_onBottom = std::move(listener); }
    void onScrollToLeft(Listener listener) { m_onLeft = std::move(listener); }
    void onScrollToRight(Listener listener) { m_onRight = std::move(listener); }

protected:
    /// Brings back content that a drag or a slide has left beyond an end.
    virtual void resetPositionWithAction();
    /// Called when the content comes to rest between its ends, for a view that snaps.
    virtual void berthChildren(ScrollDirection direction);

private:
    enum class Phase { Resting, Dragged, Sliding, Returning };

    ScrollDirection m_direction = ScrollDirection::Vertical;
    ScrollMode m_moveMode = ScrollMode::Elastic;
    ScrollMotion m_moveDirection = ScrollMotion::None;
    Phase m_phase = Phase::Resting;
    Listener m_onScrollEnd;
    Listener m_onTop;
    Listener m_onBottom;
    Listener m_onLeft;
    Listener m_onRight;
};

}  // namespace engine
