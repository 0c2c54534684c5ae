#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The ingot tree, opened from the house: nine plots to open, plant and pick. It mirrors them in `fruitpos_u`.
class ingotTreeScene : public BaseScene {
public:
    explicit ingotTreeScene(std::string layout);

private:
    void childCreator() override;
    void onEnter() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    /// Index 0 is the day's countdown, and any other a plot's.
    void afterCountDown(int index, float dt) override;

    engine::Ref<engine::Widget> addToTree(const char* layout, engine::Vec2 position, int z);
    void addPlot(int plot, engine::Vec2 position);
    void addSeedCard(int type, int level, engine::Vec2 position);

    void askToOpen(int plot);
    void chooseSeedFor(int plot);
    void plant(int type, int level);
    void confirm(const char* question, const urlParams& request);

    void onToday(const ResponseData& reply);
    void onMatureTimes(const ResponseData& reply);
    void onOpened(const ResponseData& reply);
    void onPlanted(const ResponseData& reply);
    void onPicked(const ResponseData& reply);
    void onAccelerated(const ResponseData& reply);

    void ripen(int plot, int fruitLevel);
    void clear(int plot);
    void setPlotCountDown(int plot, int seconds);
    void Show();

    /// From plot 1 on.
    std::vector<engine::Ref<engine::Widget>> m_cells;
    std::vector<engine::Ref<engine::Widget>> m_seedCards;
    engine::Label& m_dayTimer;
    int m_selectedPlot = 0;
    bool m_isChoosingSeed = false;
    int m_pickCount = 0;
};
