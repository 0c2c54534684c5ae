#pragma once

#include "client/Classes/DataStructs/ActivityData.h"
#include "client/Classes/Scenes/Activities/ActivityScene.h"

/// The gifts of a role's first seven days with a login, opened from the activity hub.
class C7DayGiftScene : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

private:
    void childCreator() override;
    void onReply(const ResponseData& reply) override;
    void onGiftReceived(const ResponseData& reply);

    void initData();
    void refreshUI();
    void initCard();
    void initBoxUI();
    void refreshButtonStatus();

    void c7DayGift_Card_Release(engine::Widget& card);
    void check_recv_Button() { getData({Recv7DayGift, m_day}); }

    std::optional<CActivity7DayGift> m_gift;
    int m_loginDays = 0;
    int m_day = 1;
};
