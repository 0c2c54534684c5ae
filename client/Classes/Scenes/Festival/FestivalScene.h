#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

struct Boss;

/// A festival's two bosses, each with one button that challenges it and then claims its reward. The director owns it.
class FestivalScene : public BaseScene {
public:
    explicit FestivalScene(unsigned festivalId);

private:
    void childCreator() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void onInfo(const std::string& json);
    void onChallenged(const std::string& json);
    void onRewarded(const std::string& json);

    // `pos` counts the bosses from 0.
    void showBoss(int pos, const Boss& boss);
    void showItems(int pos, const std::vector<int>& items);
    void showChallenge(int pos);
    void showClaim(int pos);

    unsigned m_festivalId;
};
