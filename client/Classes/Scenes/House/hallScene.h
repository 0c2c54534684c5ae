#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The hall of the house, which leads to the house's upgrade.
class hallScene : public BaseScene {
public:
    explicit hallScene(std::string layout);
};
