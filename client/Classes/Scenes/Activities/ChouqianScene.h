#pragma once

#include <map>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// The lottery of fortune sticks, opened from the activity hub. Three draws, for heaven, earth and man, reveal one
/// fortune, whose item can then be taken.
class ChouqianScene : public BaseScene {
public:
    explicit ChouqianScene(std::string layout);

private:
    void onEnter() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onInfo(const ResponseData& reply);
    void onStickDrawn(int stickId, int cost);
    void onDrawn(int cost);
    void onItemTaken(int itemId);
    void startOver();
    void reduceGold(int cost);

    bool hasFreeDraw() const { return m_freeUsed < m_freePerDay; }
    void chouqianRelease();
    void chouqianCB();
    void getItemRelease() { getData(GetChouQianItem); }
    void abandonRelease();
    void abandonCB() { getData(AbandonChouQian); }

    void refreshUI();
    void dispQian();
    void dispButton();
    void dispItem();
    void dispTimes();

    void chouqianAction();
    void handlechouqianActionEvent();
    void handleItemFallDown();
    /// Where the layout has a widget, which may be on its way there by now.
    engine::Vec2 homeOf(const engine::Widget& widget);

    /// 0 for none.
    int m_stickId = 0;
    /// The draws made for that stick.
    int m_stage = 0;
    int m_freeUsed = 0;
    int m_freePerDay = 0;
    std::map<std::string, engine::Vec2> m_homes;
};
