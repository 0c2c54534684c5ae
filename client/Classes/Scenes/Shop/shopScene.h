#pragma once

#include "client/Classes/DataStructs/GameConstants.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/Controls/ListControl.h"
#include "client/KelData/Controls/UIDialog.h"

/// Every NPC's shop, whose goods are its rows of `shop_config`, and the black market, whose goods the server draws.
class shopScene : public BaseScene {
public:
    static constexpr int kBlackMarket = 50;

    shopScene(std::string layout, int shopType)
        : BaseScene{std::move(layout), Build::InBackground}, m_shopType{shopType} {}

private:
    void childCreator() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void afterCountDown(int index, float dt) override;

    bool isBlackMarket() const { return m_shopType == kBlackMarket; }
    EMONEY moneyKind() const;
    void showMoney();
    void showMoneyName();

    // The goods
    void openShop();
    void createGrid();
    void addGoods(const engine::Ref<BgData>& goods);
    void hidePageMarks();
    void adaptPage();
    void onGoodsSelected();

    // The two pop-ups
    void createDetailPanels();
    void showDetail(const EquipCell* cell);
    void showEquipDetail(const EquipCell& cell, unsigned price);

    // Buying
    void onBuyRelease();
    void buy();
    void onItemBought(const ResponseData& reply);
    void onEquipmentBought(const ResponseData& reply);
    void onEquipmentRecord(const ResponseData& reply);
    void deliver(int id, int count);

    // The black market
    void openMarket();
    void askToRefresh();
    void refreshForGold();
    void refreshWhenDue();
    void onMarketContents(const ResponseData& reply);
    void replaceMarketGoods(const std::string& list);

    const int m_shopType;
    engine::Ref<ListControl> m_list;
    /// The cell of the last purchase, which a refresh may have taken out of the grid before the goods arrive.
    engine::Ref<EquipCell> m_boughtCell;
    engine::Ref<UIDialog> m_purchaseQuestion;
};
