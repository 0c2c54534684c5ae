#pragma once

#include <vector>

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
    void setDirection(ScrollDirection direction);
    ScrollMode moveMode() const { return m_moveMode; }
    void setMoveMode(ScrollMode mode) { m_moveMode = mode; }
    ScrollMotion moveDirection() const { return m_moveDirection; }

    /// Moves the content up or right at once (negative: down or left), as far as its ends allow. True if it moved.
    bool scrollBy(float distance);
    /// Whether the content is being dragged, sliding or returning.
    bool isScrolling() const { return m_phase != Phase::Resting; }
    /// Ends a slide or a return at once and without an event, with the content between its ends.
    void stopScrolling();

    /// The content has come to rest after a drag.
    void onScrollEnd(Listener listener) { m_onScrollEnd = std::move(listener); }
    /// A scroll has brought that end of the content into view.
    void onScrollToTop(Listener listener) { m_onTop = std::move(listener); }
    void onScrollToBottom(Listener listener) { m_onBottom = std::move(listener); }
    void onScrollToLeft(Listener listener) { m_onLeft = std::move(listener); }
    void onScrollToRight(Listener listener) { m_onRight = std::move(listener); }

protected:
    /// Brings back content that a drag or a slide has left beyond an end; `moveDirection` says beyond which.
    virtual void resetPositionWithAction();
    /// Called when the content comes to rest between its ends, for a view that snaps.
    virtual void berthChildren(ScrollDirection /*direction*/) {}

    /// Eases the children over by `offset`, and then reports the end of the scroll.
    void glideChildren(Vec2 offset);

private:
    friend class GuiLayer;

    enum class Phase { Resting, Dragged, Sliding, Returning };

    /// How far the content may move along the axis. It lies between its ends when 0 is in the range.
    struct Room {
        float least = 0;
        float most = 0;

        float wayBack() const { return glm::clamp(0.0f, least, most); }
    };

    /// A child on its way, which is let go when someone else moves it.
    struct Glider {
        Ref<Node> node;
        Vec2 target;
        Vec2 expected;
    };

    bool isSlidingFast() const;
    void beginDrag();
    void drag(Vec2 windowFrom, Vec2 windowTo);
    void endDrag();

    void enter(Phase phase);
    void step(float seconds);
    void slide(float seconds);
    void glide(float seconds);
    void settle();

    Room room() const;
    bool moveWithinEnds(float distance);
    void moveContent(float distance);
    void reportEnd(float distance);
    ScrollMotion motionOf(float distance) const;

    ScrollDirection m_direction = ScrollDirection::Vertical;
    /// The last direction that was not `None`, as a unit vector.
    Vec2 m_axis{0, 1};
    ScrollMode m_moveMode = ScrollMode::Elastic;
    ScrollMotion m_moveDirection = ScrollMotion::None;
    Phase m_phase = Phase::Resting;
    float m_speed = 0;
    float m_draggedThisFrame = 0;
    std::vector<Glider> m_gliders;
    Vec2 m_glideOffset;
    float m_glideSeconds = 0;
    Listener m_onScrollEnd;
    Listener m_onTop;
    Listener m_onBottom;
    Listener m_onLeft;
    Listener m_onRight;
};

}  // namespace engine
