#pragma once

#include "client/Classes/DataStructs/GameConstants.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// The smith's forge, opened from his dialog: it makes a random orange piece for a band of levels and a site, and
/// recasts an orange or red piece for another job.
class CRoleEquipScene : public BaseScene {
public:
    explicit CRoleEquipScene(std::string layout);

private:
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void showMoney();

    // Manufacture

    void bindManufactureTab();
    void createBandList();
    void onBandTapped();
    void onPartTapped(engine::Widget& icon);
    void selectPart(EquipSite part);
    void refreshSuitEquipShow();
    void showMaterial(int place, int itemId, int needed, engine::Color color);
    void onManufactured(const ResponseData& reply);

    // Job change

    void bindJobChangeTab();
    void onChoiceMoneyTypeReleaseEvent(engine::Widget& choice);
    void chooseMoney(EMONEY kind);
    void toggleRedPieces();
    void showChangeList();
    void selectPiece(int externId);
    void onJobChanged(const ResponseData& reply);

    engine::Ref<ListControl> m_bands;
    EquipSite m_part = EquipSite::Helmet;
    /// The last result, until the band or the part changes.
    int m_manufacturedItem = 0;

    engine::Ref<ListControl> m_changeList;
    int m_changePiece = 0;
    EMONEY m_moneyKind = EMONEY::Gold;
    bool m_showsRedPieces = false;
};
