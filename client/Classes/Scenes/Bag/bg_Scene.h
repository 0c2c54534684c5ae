#pragma once

#include <optional>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/EquipDataReader.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/Controls/ListControl.h"
#include "client/KelData/Controls/UIDialog.h"

/// The bag: a paged grid in which the player looks at items, uses them, sells them and unlocks further cells.
class bg_Scene : public BaseScene {
public:
    explicit bg_Scene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {}

private:
    enum class EUISTATE { Browsing, EquipmentDetail, ItemDetail, Sale };

    void childCreator() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onExit() override;
    void onGbClose() override;

    // The grid
    void showBag();
    void createBgCellList();
    void rearrange();
    void pageSelectButtonRelease(engine::Widget& dot);
    void adaptPage();
    void itemSelectButtonRelease();
    void changeUIState(EUISTATE state);
    void showItemDetail(const EquipCell& cell);
    void showEquipDetail(const EquipCell& cell);
    /// Null unless the selected cell holds an item.
    EquipCell* selectedCell() const;
    /// Puts the item into a grid cell, which shows its level and its count whatever its kind.
    static void showInGrid(EquipCell& cell, BgData* item);
    /// Takes the cell's item out of the grid and out of the bag.
    static void discard(EquipCell& cell);

    // Unlocking
    void askToUnlock();
    void unlockCellCB();
    void onCellsUnlocked(const ResponseData& reply);

    // Using items
    void useOne();
    void useBatch();
    void tipUseButtonRelease(UIDialog& dialog);
    void use(int count);
    void onBoxOpened(const ResponseData& reply);
    void onConvertedToMoney(const ResponseData& reply);
    void onConvertedToCompanion(const ResponseData& reply);
    void onConvertedToAttempts(const ResponseData& reply);
    void reduceUsedItems(int count);
    void addItems(int id, int count);
    bool addToEmptyCell(const engine::Ref<BgData>& item);

    // Selling
    void beginSale();
    void endSale();
    void addSaleEntry();
    void removeSaleEntry();
    void showSaleTotal();
    void greyGridButtons(bool grey);
    void sellAll();
    void sellNext();
    void onItemSold(const ResponseData& reply);
    void onSaleInterrupted();
    void discardSoldEntries();

    EquipDataReader m_reader{*this};
    engine::Ref<ListControl> m_grid;
    /// Each entry's tag is the index of its cell in the grid.
    engine::Ref<ListControl> m_saleList;
    int m_selectedPos = ListControl::kNone;
    EUISTATE m_state = EUISTATE::Browsing;
    /// The entry whose sale is under way; those before it are paid for.
    std::optional<int> m_saleCursor;
};
