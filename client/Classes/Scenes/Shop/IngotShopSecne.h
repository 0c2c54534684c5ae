#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/Controls/ListControl.h"

/// The gold shop: four tabs of the catalogue as large cards, five to a page.
class IngotShopSecne : public BaseScene {
public:
    explicit IngotShopSecne(std::string layout);

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void showGold();
    void onTabRelease(engine::Widget& tab) { showTab(tab.tag()); }
    void showTab(int tab);
    engine::Ref<EquipCell> createCard(const engine::Ref<BgData>& goods);
    void showPreviousPage();
    void showNextPage();
    void adaptPage();
    void askToBuy(engine::Widget& button);
    void buy();
    int shopType() const;

    engine::Ref<ListControl> m_list;
    int m_tab = -1;
    /// Of the card whose button was pressed last.
    int m_wantedItem = 0;
};
