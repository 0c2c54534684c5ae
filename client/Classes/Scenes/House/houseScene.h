#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The role's house, opened from the hub: it leads to the hall, the maid and the ingot tree.
class houseScene : public BaseScene {
public:
    explicit houseScene(std::string layout);

private:
    void onEnter() override;

    void loadPictures();
};
