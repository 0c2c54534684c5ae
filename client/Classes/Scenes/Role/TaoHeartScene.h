#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The Tao heart: one page for each realm with what it allows, and on the role's own realm the way to the next.
class TaoHeartScene : public BaseScene {
public:
    explicit TaoHeartScene(std::string layout);

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void TaoHeart_left_ButtonRelease() { showRealm(m_shownRealm - 1); }
    void TaoHeart_right_ButtonRelease() { showRealm(m_shownRealm + 1); }
    void TaoHeart_ts_ButtonRelease();
    void onRealmRaised(const ResponseData& reply);

    void showRealm(int realm);
    void refreshUI();
    /// Keeps the shown realm among those that exist, and shows the progress through it.
    void checkData();
    void checkLeft_Right_Button();

    int m_shownRealm = 0;
};
