#pragma once

#include <string>

#include "client/KelData/Json/CJsonObjectBase.h"

/// What "BaseScene::onPlayParticleAndAction" carries: the particle file and the picture of an effect.
struct BaseData : CJsonObjectBase {
    std::string particle;
    std::string action;

    void SetPropertys() override {
        SetProperty("particle", particle);
        SetProperty("action", action);
    }
};
