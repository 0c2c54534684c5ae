#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Renderer;
struct Ripple;

/// Whether a removal also stops the actions and schedules of the subtree.
enum class Cleanup { Yes, No };

/// One element of the scene tree, owned by its parent. A removed node lives until the frame ends, so a handler may
/// remove its own node.
///
/// A child's (0, 0) is its parent's position. The anchor only says where the node's own rectangle lies around that
/// point. Rotation is in degrees, clockwise.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // The tree

    /// Makes a child and gives it back: `Label& title = panel.add<Label>("背包", 30);`
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addChild(const Ref<T>& child) {
        attach(*child);
        return *child;
    }
    template <class T>
    T& addChild(const Ref<T>& child, int z) {
        child->setZ(z);
        return addChild(child);
    }
    void remove(Cleanup cleanup = Cleanup::Yes);
    void removeChildren(Cleanup cleanup = Cleanup::Yes);

    Node* parent() const { return m_parent; }
    /// In drawing order: by z, and equals in the order of adding.
    std::span<const Ref<Node>> children() const;
    /// Whether the node is part of the running scene.
    bool isOnStage() const { return m_onStage; }

    int z() const { return m_z; }
    void setZ(int z);
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int nodeTag() const { return m_nodeTag; }
    void setNodeTag(int tag) { m_nodeTag = tag; }
    /// The direct child with that node tag, or null.
    Node* childByNodeTag(int tag) const;

    // Geometry

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { setScale(Vec2{scale}); }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    /// Before scaling.
    Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }

    /// The node's rectangle in its own space.
    Rect localRect() const;
    /// The box around that rectangle in the parent's space.
    Rect bounds() const;
    /// The box around that rectangle in window coordinates.
    Rect windowBounds() const;
    Vec2 toWindow(Vec2 localPoint) const;
    /// A node that is scaled to nothing has every point infinitely far away.
    Vec2 toLocal(Vec2 windowPoint) const;
    /// The node's axes and origin in its parent's space.
    glm::mat3x2 transform() const;

    // Perspective and waves. They change only the drawing of the node and its children: the geometry above stays flat.

    /// Shows the node as seen from `eye`, in its own space; only the direction counts. (0, 0, 1) is the front view,
    /// and from (0, -sin a, cos a) the node lies back by the angle a.
    void setCameraEye(glm::vec3 eye);
    /// Lifts the node towards the viewer.
    void setDepth(float depth);
    void setRipple(const Ripple& ripple);
    void clearRipple();

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// Opacity multiplies down the tree.
    std::uint8_t opacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    /// The tint of the node's own content; a label's text colour.
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    /// The words that the node itself shows, without markup.
    virtual std::string plainText() const { return {}; }

    // Actions and schedules. Both wait while the node is off stage.

    void run(Ref<Action> action);
    /// Leaves the children's actions running.
    void stopActions();
    bool hasActions() const;

    /// Calls `tick` with the seconds passed, every `interval` seconds (0: every frame) and first after one interval.
    /// Scheduling the same member function again keeps one schedule, with the new interval.
    void schedule(Callback<float> tick, float interval = 0);
    void scheduleOnce(Callback<float> tick, float delay);
    void unschedule(MethodId method);
    void unscheduleAll();
    bool isScheduled(MethodId method) const;

protected:
    /// Called whenever the node comes on stage or leaves it, also when its scene is uncovered or covered.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Draws the node's own content, in its own space.
    virtual void draw(Renderer&) {}
    /// Draws the content and the children. Overridden by nodes that clip or skip some of them.
    virtual void drawTree(Renderer& renderer);
    /// Draws a child and its subtree, if visible. For overrides of `drawTree`.
    static void drawChild(Renderer& renderer, Node& child);

private:
    friend class ActionRunner;
    friend class Director;

    struct Effects;

    void attach(Node& child);
    void detach(Node& child, Cleanup cleanup);
    void enter();
    void exit();
    void cleanUp();
    void addTimer(Callback<float> tick, float interval, bool repeats);
    Effects& effects();

    Node* m_parent = nullptr;
    mutable std::vector<Ref<Node>> m_children;
    std::vector<Ref<Action>> m_actions;
    std::unique_ptr<Effects> m_effects;
    std::string m_name;
    Vec2 m_position{0, 0};
    Vec2 m_scale{1, 1};
    Vec2 m_anchor{0, 0};
    Size m_size;
    float m_rotation = 0;
    /// The direction of the node's x axis, kept so that drawing needs no trigonometry.
    Vec2 m_direction{1, 0};
    /// When the node was added, which orders the siblings of equal z.
    std::uint64_t m_arrival = 0;
    /// The run order of the action that last moved the node.
    std::uint64_t m_mover = 0;
    int m_z = 0;
    int m_nodeTag = -1;
    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_onStage = false;
    bool m_hasHadTimers = false;
    bool m_knownToRunner = false;
    mutable bool m_childrenInOrder = true;
};

}  // namespace engine
