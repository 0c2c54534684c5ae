/*
 * Keeps two grids of skills, one for each tab, beside a third list for the slots. The tab in m_tab
 * decides through currentList() which grid the paging buttons scroll. Player actions arrive in the
 * release handlers, and server replies in onProcessNetworkData, with separate handlers for a skill
 * that is learned, upgraded, set into a slot or taken out of one.
 */
#pragma once

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Scenes/Skills/RoleSkillDataReader.h"
#include "client/Classes/Scenes/Skills/SkillCell.h"
#include "client/KelData/Controls/ListControl.h"

/// The role's martial skills: the player learns and raises them here, and sets weapon skills into four slots.
class RoleSkillScene : public BaseScene {
public:
    static constexpr char kLayout[] = "RoleSkill_1.json";
    /// A cell of the skill grids.
    static constexpr SkillCell::Shape kSkillCell{.size = {130, 146}, .icon = {65, 91}, .name = {65, 20}};

    explicit RoleSkillScene(std::string layout = kLayout);

private:
    /// Also the `aord_type` of the tab's skills.
    enum class Tab { Weapon = 1, Inner };

    void childCreator() override;
    engine::Ref<ListControl> createSkillList(Tab tab, int z);
    void createRoleWeaponSkillList();
    engine::Ref<UIItemCell> createRoleWeaponSkillCell(int slot);
    void bindButtons();

    void refreshUI();
    void loadSkillList(ListControl& list);
    void loadRoleWeaponSkillList();
    void loadSkillDetail(int skill);
    void offerLoadButtons(bool offered);

    void innerSkillCellRelease();
    void weaponSkillCellRelease();
    void roleWeaponSkillCellRelease();
    void tabButtonRelease(Tab tab);
    void studyButtonRelease();
    void upgradeButtonRelease();
    void loadButtonRelease(int slot);
    void unloadButtonRelease();
    void buttonLeftRelease() { currentList().scrollPageRight(); }
    void buttonRightRelease() { currentList().scrollPageLeft(); }

    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onSkillLearned(CRoleSkillList& skills, int skill);
    void onSkillSet(CRoleSkillList& skills, int skill, int slot);
    void onSkillUnset(CRoleSkillList& skills, int slot);
    void onSkillUpgraded(CRoleSkillList& skills, int skill);
    void refreshSelectedSkill();

    // Follows the list reference without a null check, so both grids must have been created before
    // a paging button can be released.
    ListControl& currentList() const { return m_tab == Tab::Weapon ? *m_weaponList : *m_innerList; }

    // Declared first, so it receives the scene while the tab and the lists below are still
    // uninitialised.
    RoleSkillDataReader m_reader{*this};
    Tab m_tab = Tab::Weapon;
    engine::Ref<ListControl> m_weaponList;
    engine::Ref<ListControl> m_innerList;
    engine::Ref<ListControl> m_slotList;
};
