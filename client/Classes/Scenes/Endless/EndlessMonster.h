#pragma once

#include "client/Classes/Scenes/Endless/EndlessChallengesData.h"
#include "client/Classes/Widgets/RolePanel.h"
#include "engine/gui/ImageView.h"
#include "engine/scene/Gauge.h"

/// A monster that stands upright on the ground of the endless challenge, with its drop and the gourd that poisons it.
/// The stage layer owns it.
class EndlessMonster : public engine::Node {
public:
    using Record = EndlessChallengesNameSpace::Monster;

    /// Without a release listener it takes no touches and cannot be poisoned.
    EndlessMonster(const Record& record, int position, const engine::Callback<>& onPush = {},
                   const engine::Callback<>& onRelease = {});

    engine::Armature& armature() const { return m_panel->figure().getArmature(); }
    engine::Size panelSize() const { return m_panel->size(); }
    /// The part of the window in which the monster and its drop are seen.
    engine::Rect seenArea() const;
    void updateCaptions(const Record& record);

    /// Falls under a flash of the sword.
    void strikeDown();
    /// Takes `kPopSeconds`.
    void popReward();
    void showRewardPressed(bool pressed);
    void showRewardCollected();

    void showGourd(bool shown);
    void poison(engine::Callback<engine::Node&> done);
    void revertPoison();

    static constexpr float kPopSeconds = 0.3f;

private:
    engine::Ref<engine::Widget> createPoisonPanel();

    float m_facing;
    engine::Ref<engine::Widget> m_reward;
    engine::Ref<engine::ImageView> m_bottle;
    engine::Ref<engine::Gauge> m_poison;
    engine::Ref<RolePanel> m_panel;
};
