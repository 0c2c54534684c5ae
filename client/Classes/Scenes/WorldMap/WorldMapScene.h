#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The world map, opened from the hub: it sends the hub to another town, or leads on to the story chapters.
class WorldMapScene : public BaseScene {
public:
    /// `mapId` is the town that the hub shows.
    explicit WorldMapScene(int mapId);

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void markTown(int mapId);
    void onButtonPush(engine::Widget& town);
    void buttonRelease(engine::Widget& town);
    void chapterReleaseEvent();
};
