#pragma once

#include "client/Classes/Scenes/Chapters/StageScene.h"

/// A stage of the story, through which the newbie guide leads. The director owns the screen.
class InstanceScene : public StageScene {
public:
    InstanceScene(std::string layout, int mapId, int progress)
        : StageScene{kStoryChapters, std::move(layout), mapId, progress} {
        doNewBieGuideAStep(false, GuideStep::AttackStageEnemy);
    }

private:
    void onEnter() override {
        doNewBieGuideAStep(false, GuideStep::TurnCard);
        StageScene::onEnter();
    }
    void onCardAsked() override { doNewBieGuideAStep(false, GuideStep::LeaveCards); }
};

/// An elite stage. The director owns the screen.
class InstanceEliteScene : public StageScene {
public:
    InstanceEliteScene(std::string layout, int mapId, int progress)
        : StageScene{kEliteChapters, std::move(layout), mapId, progress} {}
};
