#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/BGDataReader.h"
#include "client/Classes/Utilities/UDataReader.h"

/// The hub: the screen under every other one once the player has signed in. It starts by downloading the role's bag
/// and records.
class MainScene : public BaseScene {
public:
    explicit MainScene(std::string layout);

private:
    void childCreator() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void onBagPage(const ResponseData& reply);
    void afterGetTaskList();

    UDataReader m_userDataReader{*this};
    BGDataReader m_bgDataReader{*this};
};
