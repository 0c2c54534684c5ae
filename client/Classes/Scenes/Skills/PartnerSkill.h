#pragma once

#include <optional>
#include <span>

#include "client/Classes/DataStructs/SkillLists.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Scenes/Skills/SkillCell.h"
#include "client/Classes/Utilities/UDataReader.h"
#include "client/KelData/Controls/ListControl.h"

/// The skills of the role's partners: each one's unique skill, those that his job can learn, and the slots that hold
/// the ones he fights with. It opens above the roster.
class PartnerSkill : public BaseScene {
public:
    /// A cell of the skill grids.
    static constexpr SkillCell::Shape kSkillCell{.size = {110, 142}, .icon = {55, 87}, .name = {55, 17}};

    PartnerSkill(std::string layout, int partnerExternId);

private:
    /// The attack skills or the auto skills: a tab with its grid, and a row of slots.
    struct Kind {
        const char* tab;
        CgiRequestMothed setMethod;
        CgiRequestMothed unsetMethod;
        engine::Ref<ListControl> grid{};
        engine::Ref<ListControl> slots{};
    };
    enum class Detail { Study, Upgrade, Slot };

    void childCreator() override;
    void createLists();
    void bindButtons();

    void refreshUI();
    void loadPartnerList();
    void loadPartnerData();
    void loadSkillList(Kind& kind);
    engine::Ref<UIItemCell> createSkillCell(int skill) const;
    void loadSlotList(Kind& kind);
    engine::Ref<UIItemCell> createSetupSkillCell(const Kind& kind, int slot, int skill);
    void loadUniqueSkill();
    void loadSkillDetail(int skill, Detail detail);
    void offerEquipButtons(const Kind* kind, int skill);
    void adaptPage();

    void partnerListRelease();
    void attackSkillButtonRelease() { enterTab(m_attack); }
    void autoSkillButtonRelease() { enterTab(m_auto); }
    void enterTab(Kind& kind);
    void skillListRelease(ListControl& list);
    void uniqueSkillImageRelease();
    void studyButtonRelease();
    void upgradeButtonRelease();
    void equipButtonRelease(const Kind& kind, int slot);
    void unloadButtonRelease();

    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void applyChange(const ResponseData& reply);
    void onSkillLearned(int skill);
    void onSkillSet(Kind& kind, int skill, int slot);
    void onSkillUnset(Kind& kind, int slot);
    void onSkillUpgraded(int skill);
    void refreshSelectedSkill();

    int levelOf(int skill) const { return m_skills ? m_skills->getSkillLv(skill) : 0; }
    int uniqueSkill() const { return m_skills ? m_skills->getMaterSkillId() : 0; }
    bool isUniqueSelected() const { return widget("ImageViewUniqueSelect").isVisible(); }
    /// The record's slots of that kind; none without a record.
    std::span<int> sitesOf(const Kind& kind);

    int m_externId;
    /// Empty for a partner of whose skills the client has no record.
    std::optional<CPartnerSkillList> m_skills;
    engine::Ref<ListControl> m_partnerList;
    Kind m_attack{"ButtonAttack", SetPartnerASkill, UnSetPartnerASkill};
    Kind m_auto{"ButtonAuto", SetPartnerDSkill, UnSetPartnerDSkill};
    Kind* m_tab = &m_attack;
    UDataReader m_reader{*this};
};
