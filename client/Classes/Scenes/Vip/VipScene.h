#pragma once

#include "client/Classes/DataStructs/VipData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// Three pages: the role's VIP level, the gifts of the levels, and those for recharging. The director owns the screen.
class VipScene : public BaseScene {
public:
    VipScene();

private:
    void onEnter() override;
    void gbClose() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onRewardReceived(const ResponseData& reply);

    /// Pages count from 0.
    void showPage(int page);
    void onActionEnd();
    void showTab(bool firstRecharge);
    void onRechargeButtonReleaseEvent();

    void showLevel(int level);
    void showProgress(const CVipu_U& vip);
    void createFirstRechargeGift();
    void showFirstRechargeStatus();

    // The lists, in VipSceneGifts.cpp

    void createVipRewardsList();
    void refreshVipRewardsCell();
    engine::Ref<engine::Widget> createVipRewardsCell(int level, VipAward kind, VipRewardStatus status);
    void onVipRewardsLCReleaseEvent(engine::Widget& button);

    void createEverydayPayList();
    void refreshEverydayPayCell();
    engine::Ref<engine::Widget> createEverydayPayCell(int tier, VipRewardStatus status);
    void onEverydayPayLCReleaseEvent(engine::Widget& button);

    engine::Ref<ListControl> m_vipRewards;
    engine::Ref<ListControl> m_everydayPay;
};
