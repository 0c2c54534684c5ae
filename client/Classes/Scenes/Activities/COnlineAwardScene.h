#pragma once

#include "client/Classes/DataStructs/ActivityData.h"
#include "client/Classes/Scenes/Activities/ActivityScene.h"

/// The day's nine boxes, one for each countdown that runs out; opened from the activity hub.
class COnlineAwardScene : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

private:
    void childCreator() override;
    void onReply(const ResponseData& reply) override;
    void afterCountDown(int index, float dt) override;
    void onInfo(const ResponseData& reply);
    void onBoxOpened(const ResponseData& reply);

    void initData(int secondsCounted);
    void refreshUI() override;
    void initUI();
    void initBoxUI();
    void refreshButtonStatus();
    void coolDown();

    void check_recv_Button(engine::Widget& box);

    std::optional<COnlineaward_U> m_award;
    int m_secondsLeft = 0;
};
