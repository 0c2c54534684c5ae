#pragma once

#include <string_view>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/ListControl.h"

/// The smith's workshop, opened from his dialog: it sets gems into worn equipment, splits spare pieces into iron, and
/// reinforces worn ones with that.
class CRoleEquipInLayScene : public BaseScene {
public:
    explicit CRoleEquipInLayScene(std::string layout);

private:
    enum Tab { kInlayTab, kSplitTab, kReinforceTab };

    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void createLists();
    void openTab(Tab tab);

    // Holes and gems

    void resetInlayTab();
    void showInlayPiece();
    void showGemSlots();
    void showFittingGems();
    void onGemTapped();
    void onGemSlotTapped();
    void onHoleOpened(const ResponseData& reply);
    void onGemInlaid(const ResponseData& reply);
    void onGemRemoved(const ResponseData& reply);

    // Splitting

    void resetSplitLists();
    void showChosen();
    void onCandidateTapped();
    void onChosenTapped();
    void splitChosen();
    void onPiecesSplit(const ResponseData& reply);
    void showEquipSplitGet(std::string_view items, int silver);

    // Reinforcing

    void resetReinforceTab();
    void showEquipJiaGuInfo();
    void reinforce();
    void onPieceReinforced(const ResponseData& reply);

    engine::Ref<ListControl> m_inlayPieces;
    engine::Ref<ListControl> m_gems;
    engine::Ref<ListControl> m_gemSlots;
    engine::Ref<ListControl> m_candidates;
    engine::Ref<ListControl> m_chosenList;
    engine::Ref<ListControl> m_reinforcePieces;
    /// The gem whose inlay was last asked for.
    int m_selectedGem = 0;
    /// The pieces to split, in the order of choosing.
    BgDataManager::Cells m_chosen;
};
