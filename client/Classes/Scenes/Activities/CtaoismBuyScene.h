#pragma once

#include "client/Classes/Scenes/Activities/ActivityScene.h"
#include "engine/armature/Armature.h"

/// Sells tao points for gold as journeys with a random outcome; opened from the activity hub.
class CtaoismBuyScene : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

private:
    void childCreator() override;
    void dataLoaded(float percent) override;
    void onReply(const ResponseData& reply) override;
    void onExit() override;

    void refreshUI() override { initUI(); }
    /// A journey shows its outcome, the count of those left included, only when its effect has played.
    bool redrawsAfter(CgiRequestMothed method) const override { return method != TaoismBuy; }
    void initUI();
    void check_recv_Button() { getData(TaoismBuy); }

    void showArmatureOnce();
    void initArmature(const std::string& name);
    void onOnceArmatureEvent(engine::Armature& armature, engine::MovementEvent event, const std::string& movement);
    void settlePurchase();

    engine::Ref<engine::Armature> m_armature;
    /// The outcome of the last journey; 0 before the first.
    int m_option = 0;
    /// That of a journey which the server has confirmed, and which the role's money does not show yet.
    std::optional<int> m_unsettledOption;
};
