#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// A strip with a card for each level of the house, where the next level is bought. It takes the hall's place.
class houseUpgradeScene : public BaseScene {
public:
    explicit houseUpgradeScene(std::string layout);

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void addCard(int level);
    void Show();
    void scrollToLeftEnd();
    void scrollToRightEnd();

    /// From level 1 on.
    std::vector<engine::Ref<engine::Widget>> m_cards;
};
