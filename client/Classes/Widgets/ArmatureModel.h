#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "engine/gui/NodeContainer.h"
#include "engine/scene/Touch.h"

/// An armature that the player drags; of all of them, one at a time holds the touch. Its parent must lie at the
/// window's origin, and owns it.
class ArmatureModel : public engine::Armature, public engine::TouchListener {
public:
    using Listener = engine::Callback<ArmatureModel&>;

    static constexpr int kDefaultTouchPriority = 10;

    /// Null unless the model is registered. The figure does not play yet, and has no listeners.
    static engine::Ref<ArmatureModel> create(const std::string& model, int touchPriority = kDefaultTouchPriority);

    // These register the model and give a playing figure that is scaled to the window; null for a missing model.

    /// Follows the finger, and then calls the ext listeners. Whichever model held the touch lets go.
    static engine::Ref<ArmatureModel> create(const std::string& model, engine::Vec2 centre, int touchPriority);
    /// Is pressed like a button and does not move; inside a container at z 20, with the tag as its node tag.
    static engine::Ref<engine::NodeContainer> create(const std::string& model, engine::Vec2 position, int tag,
                                                     Listener onRelease);
    /// Follows the finger; inside such a container.
    static engine::Ref<engine::NodeContainer> create(const std::string& model, engine::Vec2 position, int tag,
                                                     int touchPriority);

    /// Makes the model that holds the touch let go.
    static void resetSinglObj();

    explicit ArmatureModel(int touchPriority = kDefaultTouchPriority);
    ~ArmatureModel() override;

    /// The id of the partner or beast, for the screen's own use.
    int recordId() const { return m_recordId; }
    void setRecordId(int id) { m_recordId = id; }
    /// The container that holds the model, or null.
    engine::NodeContainer* container() const;

    // Only the model that holds the touch calls its listeners, and the release only for a touch that ends on it.
    void addPushDownEvent(Listener listener) { m_onPush = std::move(listener); }
    /// Null pins a draggable model to its place.
    void addMoveEvent(Listener listener) { m_onMove = std::move(listener); }
    void addReleaseEvent(Listener listener) { m_onRelease = std::move(listener); }
    /// A draggable model has followed the finger.
    void addMoveExtEvent(Listener listener) { m_onMoveExt = std::move(listener); }
    /// A draggable model was dropped.
    void addReleaseExtEvent(Listener listener) { m_onReleaseExt = std::move(listener); }

    bool isInArmature(engine::Vec2 windowPoint) const { return bounds().contains(windowPoint); }
    /// Whether the point that a touch last moved to lies in the rectangle.
    bool isInRect(const engine::Rect& rect) const { return rect.contains(m_lastTouchPoint); }

    /// Puts the figure's waist, not its feet, at the point.
    void setCenterPosition(engine::Vec2 centre);
    /// Places and scales the figure in design units.
    void setPositionPlus(float x, float y);

    // The usual listeners.
    void armaturePushEvent();
    void armatureMoveEvent();
    void armatureReleaseEvent();
    void armatureMoveEvent4Drag();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    static engine::Ref<ArmatureModel> createPlaying(const std::string& model, engine::Vec2 position, int touchPriority);

    Listener m_onPush;
    Listener m_onMove;
    Listener m_onRelease;
    Listener m_onMoveExt;
    Listener m_onReleaseExt;
    engine::Vec2 m_lastTouchPoint{};
    int m_recordId = 0;
};
