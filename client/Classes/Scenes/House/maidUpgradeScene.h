#pragma once

#include "client/Classes/DataStructs/GameConstants.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// Raises the maid's level, and with it her daily limits, for gold or silver. It takes the place of the maid's room.
class maidUpgradeScene : public BaseScene {
public:
    explicit maidUpgradeScene(std::string layout);

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void payWith(EMONEY kind);
    void Show();
    void showNeighbour(const char* picture, int level);
    void showLimits(int level);

    EMONEY m_payment = EMONEY::Gold;
};
