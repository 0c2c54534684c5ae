/*
 * Shows the skills of the role's job in a weapon tab and an inner tab, with four slots for
 * equipped weapon skills. The cells are made once when the screen opens; m_reader then supplies
 * the record, from which refreshUI fills in levels and slots. Selecting a cell fills the detail
 * pane and decides whether the skill can be studied, upgraded, loaded or unloaded. Buttons send
 * requests for the selected skill, and the record is changed, stored and redrawn only when the
 * reply has been accepted.
 */
#include "client/Classes/Scenes/Skills/RoleSkillScene.h"

#include <algorithm>

#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/RoleFeedback.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Skills/SkillCell.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Below this role level the button of the inner tab is hidden.
constexpr int kInnerSkillsLevel = 15;
constexpr int kSlots = 4;

constexpr Rect kListArea{{90, 171}, {520, 438}};
constexpr Rect kSlotArea{{46, 18}, {596, 110}};
constexpr Vec2 kSlotGap{52, 0};
constexpr int kListZ = 11;
constexpr Vec2 kInnerCaptionPlace{342, 88};

constexpr char kInnerCaption[] = "ImageVeiwInnerSkillCaption";
constexpr const char* kDetailLabels[] = {"Label_jinengname", "Label_level",    "LabelPriorSkill",
                                         "LabelBook",        "LabelJingjie",   "Label_NeedLevel",
                                         "Label_ji",         "Label_NowGanwu", "Label_NeedGanwu"};
constexpr const char* kUpgradeGroup[] = {"Button_shengji",      "ImageView_haveganwu", "ImageView_needganwu",
                                         "ImageView_needlevel", "Label_NeedLevel",     "Label_ji",
                                         "Label_NowGanwu",      "Label_NeedGanwu"};
constexpr const char* kWeaponTabParts[] = {"ImageView_text01", "ImageView_jiantou01", "ImageView_jiantou02",
                                           "ImageView_jiantou03"};

// Slots run from 1 to 4, while sites are indexed from 0. Slot numbers in replies pass through here
// before they are used as an index.
bool isSlot(int slot) {
    return slot >= 1 && slot <= kSlots;
}

// Reads the row of the level to be reached: a skill at level 2 pays what row 3 says.
unsigned upgradePrice(int level) {
    return skillUpgradeGetDataParam(level + 1, SkillUpgradeExpendColumn::RoleSkill);
}

/// Stores a change of the skills, and shows what it does to the role's attributes.
void storeAndShowGain(const CRoleSkillList& skills) {
    // Taken before the record is stored; afterwards both totals would hold the change and no gain
    // would show.
    const CRoleCombAttri before{getRoleID()};
    skills.classToData();
    showRoleAttriInc(CRoleCombAttri{getRoleID()}, before);
}

}  // namespace

RoleSkillScene::RoleSkillScene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {}

void RoleSkillScene::childCreator() {
    initSysSkillData();
    for (const char* placeholder : {"ScrollView", "PanelRoleSkill"}) widget(placeholder).setVisible(false);
    for (const char* name : kDetailLabels) label(name).setColor(TextColor::Straw);

    // The two lists cover the same area, so they get different depths, and the tab decides which
    // is visible.
    m_weaponList = createSkillList(Tab::Weapon, kListZ + 1);
    m_weaponList->addCellReleaseEvent({this, &RoleSkillScene::weaponSkillCellRelease});
    m_innerList = createSkillList(Tab::Inner, kListZ);
    m_innerList->addCellReleaseEvent({this, &RoleSkillScene::innerSkillCellRelease});
    createRoleWeaponSkillList();

    ImageView& caption = widget("Panel_01").add<ImageView>("jnmb_wz02.png");
    caption.setName(kInnerCaption);
    caption.setPosition(kInnerCaptionPlace);
    adaptToWindow(caption);

    bindButtons();
    // Sets up the tab before any record is loaded. Selections and details follow in refreshUI,
    // either at once or when the requested record arrives.
    tabButtonRelease(Tab::Weapon);
    if (!m_reader.getRoleSkillData()) refreshUI();
    doNewBieGuideAStep(false, GuideStep::SelectSkill);
}

Ref<ListControl> RoleSkillScene::createSkillList(Tab tab, int z) {
    auto& view = UIExtScrollView::addTo(widget("Panel_01"), kListArea, ScrollDirection::Horizontal, z);
    Ref<ListControl> list = ListControl::create(view, {.cell = kSkillCell.size, .paged = true});

    const unsigned realm = getRoleTaoismParam(TaoismInfoColumn::TaoismId);
    for (const int skill : skillGetRoleSkillListByJob(getRoleDataParm(getRoleID(), RoleColumn::JobId))) {
        const auto info = rowAt<SkillInfoColumn>(skill);
        // Leaves out skills of the other tab and those whose realm is above the role's. This is
        // decided once, when the list is made; later loads only update the cells that passed.
        if (info.as<Tab>(SkillInfoColumn::AordType) != tab || info.number(SkillInfoColumn::TaoismLv) > realm) continue;
        list->addItemCell(make<SkillCell>(kSkillCell, skill, getRoleLevel()));
    }
    return list;
}

void RoleSkillScene::createRoleWeaponSkillList() {
    auto& view = UIExtScrollView::addTo(widget("Panel_01"), kSlotArea, ScrollDirection::Horizontal, kListZ);
    m_slotList = ListControl::create(view, {.gap = kSlotGap});
    m_slotList->addCellReleaseEvent({this, &RoleSkillScene::roleWeaponSkillCellRelease});
    for (int slot = 1; slot <= kSlots; ++slot) m_slotList->addItemCell(createRoleWeaponSkillCell(slot));
}

Ref<UIItemCell> RoleSkillScene::createRoleWeaponSkillCell(int slot) {
    const auto cell = make<SkillSlotCell>(format("jnmb_%02d.png", slot), getRoleLevel());
    // Each button keeps its own slot number, so the tap needs no selected slot; the skill comes
    // from the weapon list.
    cell->cellButton().onRelease([this, slot] { loadButtonRelease(slot); });
    return cell;
}

void RoleSkillScene::bindButtons() {
    button("ButtonStudy").onRelease({this, &RoleSkillScene::studyButtonRelease});
    button("Button_shengji").onRelease({this, &RoleSkillScene::upgradeButtonRelease});
    button("ButtonUnload").onRelease({this, &RoleSkillScene::unloadButtonRelease});
    button("Button_zuofang").onRelease({this, &RoleSkillScene::buttonLeftRelease});
    button("Button_youfang").onRelease({this, &RoleSkillScene::buttonRightRelease});
    button("Button_dao").onRelease([this] { tabButtonRelease(Tab::Weapon); });
    button("Button_neigong").onRelease([this] { tabButtonRelease(Tab::Inner); });
    button("Button_neigong").setVisible(getRoleLevel() >= kInnerSkillsLevel);
}

// Showing

void RoleSkillScene::refreshUI() {
    // The weapon list is loaded after the inner one, so that its first skill is the one left in
    // the detail pane.
    loadSkillList(*m_innerList);
    loadSkillList(*m_weaponList);
    loadRoleWeaponSkillList();
    removeLoadingLayer();
}

void RoleSkillScene::loadSkillList(ListControl& list) {
    // The cast relies on createSkillList, which puts nothing but SkillCells into these lists.
    for (UIItemCell* cell : list.cells()) static_cast<SkillCell*>(cell)->skillCellAddData(m_reader.levelOf(cell->id()));
    list.selectItemCell(0);
}

void RoleSkillScene::loadRoleWeaponSkillList() {
    const CRoleSkillList* skills = m_reader.skillList();
    if (!skills) return;
    for (int index = 0; index < kSlots; ++index) {
        SkillSlotCell& cell = *SkillSlotCell::at(*m_slotList, index);
        const int skill = skills->sites[index];
        // Skips a slot that was empty and stays so. One that has just been emptied still has to be
        // filled with 0 to drop its old skill.
        if (skill != 0 || cell.skill() != 0) cell.fill(skill, skills->getSkillLv(skill));
    }
}

void RoleSkillScene::loadSkillDetail(int skill) {
    const int level = m_reader.levelOf(skill);
    image("ImageView_jinengicon").setPicture(skillInfoGetDataStr(skill, SkillInfoColumn::SkillIcon));
    label("Label_jinengname").setText(getSkillName(skill));
    label("Label_level").setText(format("%d级", level));
    label("TextArea_effect_text").setText(GetDBSkillStr(skill, level));

    const bool learned = level > 0;
    // The slot selection outlives a change to the inner tab, so it counts only on the weapon tab.
    // An unlearned skill shows the study panel, one picked in a slot the unload button, and any
    // other the upgrade group.
    const bool inSlot = learned && m_tab == Tab::Weapon && m_slotList->getSelectItemCell();
    widget("PanelStudy").setVisible(!learned);
    widget("ButtonUnload").setVisible(inSlot);
    for (const char* name : kUpgradeGroup) widget(name).setVisible(learned && !inSlot);

    label("LabelPriorSkill").setText(getPriorSkillName(skill));
    label("LabelBook").setText(getSkillBook(skill));
    label("LabelJingjie").setText(getSkillTaoismName(skill));
    label("Label_NeedLevel").setText(getSkillLimit(skill, getRoleID()));
    label("Label_NowGanwu").setText(heldMoneyText(EMONEY::InnerForce));
    label("Label_NeedGanwu").setText(upgradePrice(level));
}

void RoleSkillScene::offerLoadButtons(bool offered) {
    for (int index = 0; index < kSlots; ++index) SkillSlotCell::at(*m_slotList, index)->offerButton(offered);
}

// Taps

void RoleSkillScene::innerSkillCellRelease() {
    if (const int skill = selectedSkill(*m_innerList)) loadSkillDetail(skill);
}

void RoleSkillScene::weaponSkillCellRelease() {
    const SkillCell* cell = SkillCell::selectedIn(*m_weaponList);
    if (!cell) return;
    // The slot selection has to go before the details are loaded, since loadSkillDetail takes a
    // selected slot to mean that the skill is shown from there.
    m_slotList->unSelect();
    loadSkillDetail(cell->skill());
    doNewBieGuideAStep(false, GuideStep::StudySkill);
    offerLoadButtons(cell->isWeaponSkillCellCanLoad());
}

void RoleSkillScene::roleWeaponSkillCellRelease() {
    const int skill = selectedSkill(*m_slotList);
    // Tapping an empty slot changes nothing: the weapon list keeps its selection, so a skill can
    // still be loaded.
    if (skill == 0) return;
    m_weaponList->unSelect();
    // The load buttons act on the skill selected in the weapon list, which has just been cleared.
    offerLoadButtons(false);
    loadSkillDetail(skill);
}

void RoleSkillScene::tabButtonRelease(Tab tab) {
    // Has to be set before the handlers at the end run, because loadSkillDetail reads it.
    m_tab = tab;
    const bool weapons = tab == Tab::Weapon;
    button("Button_dao").setPressedLook(weapons);
    button("Button_neigong").setPressedLook(!weapons);
    widget("ImageView_Zz").setPosition(widget(weapons ? "Button_dao" : "Button_neigong").position());

    for (const char* name : kWeaponTabParts) widget(name).setVisible(weapons);
    widget(kInnerCaption).setVisible(!weapons);
    m_weaponList->view().setVisible(weapons);
    m_slotList->view().setVisible(weapons);
    m_innerList->view().setVisible(!weapons);

    // Each tab brings back the details of its own selection. On the weapon tab that is a cell of
    // the list or else a slot, as selecting one clears the other.
    if (!weapons) return innerSkillCellRelease();
    if (m_weaponList->getSelectItemCell()) return weaponSkillCellRelease();
    roleWeaponSkillCellRelease();
}

void RoleSkillScene::studyButtonRelease() {
    const int skill = selectedSkill(currentList());
    if (skill == 0) return;
    getData({LearnRoleSkill, skill});
    doNewBieGuideAStep(false, GuideStep::UpgradeSkill);
}

void RoleSkillScene::upgradeButtonRelease() {
    const int skill = selectedSkill(currentList());
    if (skill == 0) return;
    getData({UpgradeRoleSkill, skill});
    doNewBieGuideAStep(false, GuideStep::SetSkill);
}

void RoleSkillScene::loadButtonRelease(int slot) {
    const int skill = selectedSkill(*m_weaponList);
    if (skill == 0) return;
    getData({SetRoleSkill, skill, slot});
    doNewBieGuideNextStep(GuideStep::Finished);
}

void RoleSkillScene::unloadButtonRelease() {
    // The position counts from 0 and the slot from 1, so the first cell sends slot 1.
    if (const int skill = selectedSkill(*m_slotList)) getData({UnSetRoleSkill, skill, m_slotList->getSelectPos() + 1});
}

// Replies

void RoleSkillScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // Comes before the general refusal because the message names the book of the selected skill.
    if (const int skill = selectedSkill(currentList()); skill != 0 && reply.errorCode() == EXCEP_LACK_SKILL_BOOK) {
        ShowExcepMessagePure(missingBookText(skill));
        return removeLoadingLayer();
    }
    if (showIfRefused(reply)) return;
    // False means that the reply held the record itself, so everything is drawn afresh from it.
    if (!m_reader.onGetRoleSkillData(reply)) return refreshUI();

    CRoleSkillList* skills = m_reader.skillList();
    if (!skills) return removeLoadingLayer();
    switch (reply.code()) {
        case LearnRoleSkill: return onSkillLearned(*skills, reply.number(1));
        case SetRoleSkill: return onSkillSet(*skills, reply.number(1), reply.number(2));
        case UnSetRoleSkill: return onSkillUnset(*skills, reply.number(2));
        case UpgradeRoleSkill: return onSkillUpgraded(*skills, reply.number(1));
        default: return removeLoadingLayer();
    }
}

void RoleSkillScene::onSkillLearned(CRoleSkillList& skills, int skill) {
    if (!rowAt<SkillInfoColumn>(skill)) return;
    skills.learnSkill(skill);
    storeAndShowGain(skills);
    refreshSelectedSkill();
    useUpSkillBook(skill);
    ShowOkMessage("成功领悟新的武功！");
}

void RoleSkillScene::onSkillSet(CRoleSkillList& skills, int skill, int slot) {
    if (!isSlot(slot) || !skills.isLearnedSkill(skill)) return;
    // A skill holds one slot at a time, so it leaves its old one first. Moving skill 7 to slot 3
    // turns 7, 2, 0, 0 into 0, 2, 7, 0; without this line it would stand in both.
    std::ranges::replace(skills.sites, skill, 0);
    skills.setSkill(skill, slot);
    skills.classToData();
    loadRoleWeaponSkillList();
    m_slotList->selectItemCell(slot - 1);
    ShowOkMessage("装备武功成功！");
}

void RoleSkillScene::onSkillUnset(CRoleSkillList& skills, int slot) {
    if (!isSlot(slot)) return;
    skills.sites[slot - 1] = 0;
    skills.classToData();
    loadRoleWeaponSkillList();
    // The slot just emptied has no skill to describe, so the selection moves to the first weapon
    // skill.
    m_weaponList->selectItemCell(0);
    ShowOkMessage("卸载武功成功！");
}

void RoleSkillScene::onSkillUpgraded(CRoleSkillList& skills, int skill) {
    CGamerRole role{getRoleID()};
    if (!role) return ShowExcepMessage(EXCEP_ILLEGAL_USER);
    if (!skills.isLearnedSkill(skill)) return;

    // The price depends on the present level, so it is charged before upSkill raises that level.
    role.reduceMoney(EMONEY::InnerForce, upgradePrice(skills.getSkillLv(skill)));
    skills.upSkill(skill);
    storeAndShowGain(skills);
    refreshSelectedSkill();
    // The slots show levels too, so one that holds the upgraded skill has to be filled again.
    loadRoleWeaponSkillList();
    ShowOkMessage("武功境界已提升！");
}

void RoleSkillScene::refreshSelectedSkill() {
    SkillCell* cell = SkillCell::selectedIn(currentList());
    if (!cell) return;
    cell->skillCellAddData(m_reader.levelOf(cell->skill()));
    // Selecting the cell again, though it is selected already, runs its release handler, which
    // renews the details and the load buttons for the new level.
    currentList().selectItemCell(*cell);
}
