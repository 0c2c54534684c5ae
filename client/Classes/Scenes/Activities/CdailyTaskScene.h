#pragma once

#include "client/Classes/DataStructs/ActivityData.h"
#include "client/Classes/Scenes/Activities/ActivityScene.h"

/// The daily task and the board along which its rewards move the role; opened from the activity hub. The server owns
/// both, and every reply carries their whole record.
class CdailyTaskScene : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

private:
    void childCreator() override;
    void onReply(const ResponseData& reply) override;
    static void onRewardReceived(const ResponseData& reply);

    void initData();
    void refreshUI() override;
    void showTask();
    void moveMarker();
    void initBoxUI();
    void refreshButtonStatus();
    void refreshChest();

    std::optional<CDailytask_U> m_task;
    /// Counted from 1.
    unsigned m_postIndex = 1;
};
