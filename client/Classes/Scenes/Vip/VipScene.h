#pragma once

#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// Three pages: the role's VIP level, the gifts of the levels, and those for recharging. The director owns the screen.
class VipScene : public BaseScene {
public:
    VipScene();

private:
    enum Page { kLevelPage, kGiftsPage, kRechargeGiftsPage };

    void onEnter() override;
    void gbClose() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onRewardReceived(const ResponseData& reply);

    // Pages and tabs

    void onMovePanel01ReleaseEvent() { showPage(kLevelPage); }
    void onMovePanel02ReleaseEvent() { showPage(kGiftsPage); }
    void onMovePanel03ReleaseEvent() { showPage(kRechargeGiftsPage); }
    void showPage(Page page);
    void onActionEnd();
    void onFirstPayImageViewReleaseEvent(engine::Widget& tab) { openTab(tab); }
    void onEveryDayImageViewReleaseEvent(engine::Widget& tab) { openTab(tab); }
    void openTab(const engine::Widget& tapped);
    void onRechargeButtonReleaseEvent();

    // The level, and the gift for the first recharge

    void showLevel(int level);
    void showProgress(const CVipu_U& vip);
    void createFirstRechargeGift();
    void onFirstRewardImageViewReleaseEvent();
    void showFirstRechargeStatus();

    // The lists, in VipSceneGifts.cpp

    void createVipRewardsList();
    void refreshVipRewardsCell();
    engine::Ref<engine::Widget> createVipRewardsCell(int level, VipAward kind);
    void onVipRewardsLCReleaseEvent(engine::Widget& button);

    void createEverydayPayList();
    void refreshEverydayPayCell();
    engine::Ref<engine::Widget> createEverydayPayCell(int tier, VipRewardStatus status);
    void onEverydayPayLCReleaseEvent(engine::Widget& button);

    engine::Ref<ListControl> m_vipRewards;
    engine::Ref<ListControl> m_everydayPay;
};
