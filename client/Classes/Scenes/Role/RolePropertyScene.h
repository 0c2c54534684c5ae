#pragma once

#include <array>
#include <vector>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/MeridiansData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Utilities/EquipDataReader.h"
#include "client/Classes/Utilities/UDataReader.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "client/KelData/Controls/ListControl.h"

/// The role's own screen: its attributes and the equipment that it wears on one tab, its meridians on the other.
class RolePropertyScene : public BaseScene {
public:
    explicit RolePropertyScene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {}

private:
    void childCreator() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void initPropertyDetail();
    void loadPropertyDetail();
    void showTab(bool meridians);
    void roleProperDisplay() { showTab(false); }
    void roleJingMaiDisplay();
    void onEquipmentData(const ResponseData& reply);
    void onLadderInfo(const ResponseData& reply);

    // Equipment
    void createRoleEquipList();
    void createEquipList();
    void createEquipDetail();
    void refreshEquipList(EEQUIPORDER order, unsigned wornCombat);
    void padEquipList();
    void showEquipDetail(bool worn, const EquipCell& cell);
    void onRoleEquipListRelease(ListControl& list);
    void onEquipListRelease();
    void onFullImgRelease();
    void onButtonLoadRelease();
    void onButtonUnLoadRelease();
    void loadEquip();
    void UnLoadEquip();
    /// Puts the piece, or nothing, into the chosen slot, and what was there into the bag.
    void changeEquipment(const engine::Ref<BgData>& piece);
    void unselectSlots(const ListControl* except = nullptr);
    /// The slot that the bag list is for; null before one was chosen.
    EquipCell* chosenSlot() const;

    // Meridians
    void initMeridians();
    void showMeridiansRoleData();
    void showMeridiansAreaLeft();
    void showMeridiansAreaPointEffect();
    void showMerdiansDetail(engine::Widget& point);
    void showMeridiansSuitDetail();
    void addMeridiansLv();
    void reduceMeridiansLv();
    void checkMeridiansStrengthenLevel();
    void meridiansStrengthen();
    void meridiansNetData(const ResponseData& reply);

    EquipDataReader m_equipReader{*this};
    UDataReader m_userReader{*this};
    /// Left and right of the figure; null until the worn equipment is known.
    std::array<engine::Ref<ListControl>, 2> m_slotLists;
    engine::Ref<ListControl> m_bagList;

    /// In the order of `kFightAttributes`.
    std::vector<engine::Label*> m_valueLabels;

    int m_meridian = 1;
    /// By meridian. They are only shown: every request raises one level.
    std::array<int, kMeridianCount + 1> m_targetLevels{};
};
