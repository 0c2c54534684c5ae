#pragma once

#include "client/Classes/Scenes/Activities/ActivityScene.h"

/// The state of the tree, which every reply carries whole.
struct moneytree : CJsonObjectBase {
    std::string role_id;
    std::string has_times;
    std::string max_times;
    /// The seconds until the next shake.
    std::string cool_utc;
    std::string can_get_silver;
    std::string can_expend_gold;

    void SetPropertys() override;
};

/// The tree that turns gold into silver a few times a day; opened from the activity hub.
class CMoneyTreeScene : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

private:
    void childCreator() override;
    void onReply(const ResponseData& reply) override;
    void afterCountDown(int index, float dt) override;
    void onShaken(const ResponseData& reply);

    void initData(const std::string& record);
    void initUI();
    void refreshUI() override;
    void check_recv_Button() { getData(ShakeMoneyTree); }

    moneytree m_tree;
};
