#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The maid's room, opened from the house: she performs her arts for inner force, and gives massages.
class maidHouseScene : public BaseScene {
public:
    explicit maidHouseScene(std::string layout);

private:
    enum CountDown { kNewDay, kArtsCoolDown, kMassageCoolDown };

    void onEnter() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void afterCountDown(int index, float dt) override;

    void onToday(const ResponseData& reply);
    void onArts(const ResponseData& reply);
    void onCollected(const ResponseData& reply);
    void onMassage(const ResponseData& reply);

    void startCoolDown(engine::Label& label, int seconds);
    void Show();

    engine::Label& m_dayTimer;
    engine::Label& m_artsTimer;
    engine::Label& m_massageTimer;
    int m_massageCount = 0;
    int m_insightCount = 0;
    int m_rewardItem = 0;
};
