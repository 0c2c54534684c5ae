#pragma once

#include <string>

#include "client/Classes/Widgets/RolePanel.h"
#include "engine/armature/Armature.h"
#include "engine/gui/NodeContainer.h"
#include "engine/scene/Touch.h"

/// An armature that takes touches itself, after the widgets and without swallowing them. Its parent must lie at the
/// window's origin. The class also makes the role panels:
///
///     addChild(ArmaturePlus::create(MapFigure{.model = model, .position = at, .tag = id, .name = name}));
class ArmaturePlus : public engine::Armature, public engine::TouchListener {
public:
    using Listener = engine::Callback<ArmaturePlus&>;

    static constexpr int kTouchPriority = 10;

    /// Null unless the model is registered. The figure does not play yet, and has no listeners.
    static engine::Ref<ArmaturePlus> create(const std::string& model);
    /// A playing figure in a container at z 20, with the tag as its node tag. Null for a missing model.
    static engine::Ref<engine::NodeContainer> create(const std::string& model, engine::Vec2 position, int tag,
                                                     Listener onRelease = {});

    // A missing model shows the placeholder, and the empty name gives null.
    static engine::Ref<RolePanel> create(const LadderFigure& spec);
    static engine::Ref<StagePanel> create(const StageFigure& spec);
    static engine::Ref<RolePanel> create(const MapFigure& spec);
    /// Never null: the empty name gives a panel that shows nothing.
    static engine::Ref<RolePanel> create(const ChallengeFigure& spec);

    ArmaturePlus();

    /// A touch began on the figure.
    void addPushDownEvent(Listener listener) { m_onPush = std::move(listener); }
    /// A touch moved anywhere but on the figure.
    void addMoveEvent(Listener listener) { m_onMove = std::move(listener); }
    /// A touch ended on the figure, wherever it began.
    void addReleaseEvent(Listener listener) { m_onRelease = std::move(listener); }

    bool getTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    /// The touch area is larger than the figure.
    bool isInArmature(engine::Vec2 windowPoint) const;
    /// Where a touch last moved to.
    engine::Vec2 lastTouchPoint() const { return m_lastTouchPoint; }

    /// Places and scales the figure in design units.
    void setPositionPlus(float x, float y);

    // The usual listeners: the pressed movement under the finger, and the idle one otherwise.
    void armaturePushEvent();
    void armatureMoveEvent();
    void armatureReleaseEvent() { armatureMoveEvent(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void comeAlive(Listener onRelease);

    Listener m_onPush;
    Listener m_onMove;
    Listener m_onRelease;
    engine::Vec2 m_lastTouchPoint{};
    bool m_touchable = true;
};
