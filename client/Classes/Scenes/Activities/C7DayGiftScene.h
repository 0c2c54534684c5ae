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
    void onInfo(const ResponseData& reply);
    void onGiftReceived(const ResponseData& reply);

    void initData();
    void refreshUI() override;
    /// A gift taken changes only the collect button, and the chosen card stays chosen.
    bool redrawsAfter(CgiRequestMothed method) const override { return method != Recv7DayGift; }
    void initUI();
    void initCard();
    void initBoxUI();
    void refreshButtonStatus();

    void c7DayGift_Card_Release(engine::Widget& card);
    void check_recv_Button() { getData({Recv7DayGift, m_day}); }

    std::optional<CActivity7DayGift> m_gift;
    int m_loginDays = 0;
    /// The selected one, counted from 1.
    int m_day = 1;
};
