/*
 * Lets the player pick a partner, look at his skills, and learn, upgrade, equip or unload them.
 * Choosing a partner loads his record into m_skills, from which the grids, the slot rows and the
 * unique skill are filled; entering a tab then picks a grid cell, and the picked skill fills the
 * detail pane. Attack and auto skills run through the same methods, with m_tab pointing at the
 * kind whose grid is shown. Taps merely send requests built from the current selection. The record
 * changes when an accepted reply reaches applyChange, which stores it and redraws what it touched.
 */
#include "client/Classes/Scenes/Skills/PartnerSkill.h"

#include <algorithm>

#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/RoleFeedback.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Skills/SkillCell.h"
#include "client/Classes/Widgets/PortraitCell.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Below this role level the button of the auto tab is hidden. The row of auto slots is created all
// the same.
constexpr int kAutoSkillsLevel = 32;

constexpr Rect kPartnerArea{{22, 53}, {160, 520}};
constexpr Rect kGridArea{{352, 40}, {378, 426}};
constexpr Rect kAttackSlotArea{{608, 509}, {226, 110}};
constexpr Rect kAutoSlotArea{{891, 509}, {342, 110}};
constexpr int kListZ = 11;
/// The attack skills lie over the auto skills, which share their place.
constexpr int kAttackGridZ = kListZ + 1;

constexpr ListControl::Grid kSkillGrid{.cell = PartnerSkill::kSkillCell.size, .gap = {24, 0}, .paged = true};
constexpr ListControl::Grid kSlotRow{.gap = {6, 0}};

// These widgets of the layout are hidden, and the scroll lists made in code are used instead.
constexpr const char* kPlaceholders[] = {"PanelList", "PanelGrid", "PanelAttackSkills", "PanelAutoSkills"};
constexpr const char* kStudyGroup[] = {"ButtonStudy", "LabelNeedBookCaption", "LabelNeedBook"};
constexpr const char* kUpgradeGroup[] = {"ButtonUpgrade", "LabelGanwuCurrnt", "LabelGanwuFee",
                                         "LabelGanwuCurrentCaption", "LabelGanwuFeeCaption"};

/// The highest level of a partner's skill.
int realm() {
    return getRoleTaoismParam(TaoismInfoColumn::TaoismId);
}

// Takes the level the skill has now and reads the row of the next one: going from 3 to 4 costs
// what row 4 says, and an unlearned skill at level 0 reads row 1.
unsigned upgradePrice(int level) {
    return skillUpgradeGetDataParam(level + 1, SkillUpgradeExpendColumn::PartnerSkill);
}

// An id of 0 stands for a free place in the roster and gives a blank cell.
Ref<PortraitCell> createPartnerCell(int externId, bool inWar) {
    auto cell = make<PortraitCell>();
    if (externId == 0) return cell;
    cell->show({.id = externId,
                .face = CRolePartner{externId}.getInfoStr(PartnerInfoColumn::PartnerIcon),
                .name = getPartnerNameFromExternalID(externId),
                .color = getPartnerQualityColorFromExternalID(externId)});
    cell->setInWar(inWar);
    return cell;
}

}  // namespace

PartnerSkill::PartnerSkill(std::string layout, int partnerExternId)
    : BaseScene{std::move(layout), Build::InBackground}, m_externId{partnerExternId} {}

void PartnerSkill::childCreator() {
    createLists();
    image("ImageViewUniqueSelect").setPicture("xzbk_xz.png");
    widget("ImageViewUniqueSelect").setVisible(false);
    bindButtons();
    // A true result means that records are still to come; the screen is then filled from
    // onProcessNetworkData once the reader has them all. Lists and buttons have to be ready before
    // this line, as refreshUI may run at once.
    if (!UDataReader::getSomeUserRecords(m_reader, GetPartnerSkills, getPartnerIds())) refreshUI();
}

void PartnerSkill::createLists() {
    for (const char* name : kPlaceholders) widget(name).setVisible(false);
    Widget& panel = widget("Panel");

    m_partnerList = ListControl::create(UIExtScrollView::addTo(panel, kPartnerArea, ScrollDirection::Vertical, kListZ),
                                        {.cell = PortraitCell::kSize});
    m_partnerList->addCellReleaseEvent({this, &PartnerSkill::partnerListRelease});

    // All four skill lists share one handler, which tells grids from slots by the list it is
    // given.
    const auto skillList = [&](Rect area, const ListControl::Grid& grid, int z) {
        auto list = ListControl::create(UIExtScrollView::addTo(panel, area, ScrollDirection::Horizontal, z), grid);
        list->addCellReleaseEvent({this, &PartnerSkill::skillListRelease});
        return list;
    };
    // Both grids cover the same area, so they need different depths, and enterTab shows one at a
    // time. The slot rows have separate areas and both stay visible.
    const struct {
        Kind* kind;
        Rect slotArea;
        int gridZ;
    } kinds[] = {{&m_attack, kAttackSlotArea, kAttackGridZ}, {&m_auto, kAutoSlotArea, kListZ}};
    for (const auto& [kind, slotArea, gridZ] : kinds) {
        kind->slots = skillList(slotArea, kSlotRow, kListZ);
        kind->grid = skillList(kGridArea, kSkillGrid, gridZ);
        kind->grid->addScrollActionEvent({this, &PartnerSkill::adaptPage});
    }
    m_auto.grid->view().setVisible(false);
}

void PartnerSkill::bindButtons() {
    button("ButtonAttack").onRelease({this, &PartnerSkill::attackSkillButtonRelease});
    button("ButtonAuto").onRelease({this, &PartnerSkill::autoSkillButtonRelease});
    button("ButtonAuto").setVisible(getRoleLevel() >= kAutoSkillsLevel);
    button("ButtonStudy").onRelease({this, &PartnerSkill::studyButtonRelease});
    button("ButtonUpgrade").onRelease({this, &PartnerSkill::upgradeButtonRelease});
    button("ButtonUnload").onRelease({this, &PartnerSkill::unloadButtonRelease});
    // The scroll methods are named the opposite way to the arrows in all four pairs, so exchanging
    // two of them would turn an arrow round.
    button("ButtonUp").onRelease([this] { m_partnerList->scrollCellDown(); });
    button("ButtonDown").onRelease([this] { m_partnerList->scrollCellUp(); });
    // m_tab is read at the tap and not when the button is bound, so the arrows follow the tab in
    // use.
    button("ButtonLeft").onRelease([this] { m_tab->grid->scrollPageRight(); });
    button("ButtonRight").onRelease([this] { m_tab->grid->scrollPageLeft(); });
    widget("ImageViewUniqueSklill").onTap({this, &PartnerSkill::uniqueSkillImageRelease});
}

// The span looks into m_skills itself: writing through it changes the record, and it must not be
// kept once m_skills is replaced. A kind is recognised by its address here and elsewhere, so kinds
// have to be passed by reference and never copied.
std::span<int> PartnerSkill::sitesOf(const Kind& kind) {
    if (!m_skills) return {};
    return &kind == &m_attack ? std::span<int>{m_skills->attackSites} : m_skills->passiveSites;
}

// Showing

void PartnerSkill::refreshUI() {
    loadPartnerList();
    removeLoadingLayer();
}

void PartnerSkill::loadPartnerList() {
    m_partnerList->clearAllWidget();
    const auto roster = rowAt<PartnerRecordeColumn>(getRoleID());
    if (!roster) return;

    const std::vector<int> inWar = getInwarPartnerIds();
    // Partners in war come first in their own order, then the sites add whoever is not yet listed.
    // With 7 and 3 in war and sites that begin 3, 5, 7, 0, the list begins 7, 3, 5 and a blank
    // cell.
    for (const int id : inWar) m_partnerList->addItemCell(createPartnerCell(id, true));
    for (const auto site : kEnumRange<PartnerRecordeColumn::Site1, PartnerRecordeColumn::Site10>) {
        const int id = roster.number(site);
        if (std::ranges::count(inWar, id) == 0) m_partnerList->addItemCell(createPartnerCell(id, false));
    }

    const std::vector<UIItemCell*> cells = m_partnerList->cells();
    const auto current = std::ranges::find(cells, m_externId, &UIItemCell::id);
    // If the wanted partner is not in the list, nothing is selected and no skills are loaded.
    if (current == cells.end()) return;
    m_partnerList->scrollIndexVisible(m_partnerList->getItemCellPos(*current));
    m_partnerList->selectItemCell(**current);
}

// Replaces the record before anything is drawn, since the levels, slots and unique skill below are
// all read from it. Without a record the levels read 0 and the slot rows stay empty.
void PartnerSkill::loadPartnerData() {
    m_skills = CPartnerSkillList::create(m_externId);
    for (Kind* kind : {&m_auto, &m_attack}) {
        loadSkillList(*kind);
        loadSlotList(*kind);
    }
    loadUniqueSkill();
}

void PartnerSkill::loadSkillList(Kind& kind) {
    kind.grid->clearAllWidget();
    for (const int skill : skillGetPartnerSkillListByJob(getPartnerJobIDFromExternalID(m_externId))) {
        // Compares two truths: an attack skill belongs in the attack grid, and a skill that is not
        // one belongs in the other.
        if (isAttackSkill(skill) == (&kind == &m_attack)) kind.grid->addItemCell(createSkillCell(skill));
    }
}

Ref<UIItemCell> PartnerSkill::createSkillCell(int skill) const {
    const auto cell = make<SkillCell>(kSkillCell, skill, realm());
    cell->skillCellAddData(levelOf(skill));
    return cell;
}

// Slots are numbered from 1, as the requests and replies count them, while the sites behind them
// are indexed from 0.
void PartnerSkill::loadSlotList(Kind& kind) {
    kind.slots->clearAllWidget();
    for (int slot = 1; const int skill : sitesOf(kind))
        kind.slots->addItemCell(createSetupSkillCell(kind, slot++, skill));
}

Ref<UIItemCell> PartnerSkill::createSetupSkillCell(const Kind& kind, int slot, int skill) {
    const auto cell = make<SkillSlotCell>("xzbk.png", realm());
    cell->fill(skill, levelOf(skill));
    // The captured kind is one of the scene's two members, not a local, so the reference is still
    // good when the button is tapped.
    cell->cellButton().onRelease([this, &kind, slot] { equipButtonRelease(kind, slot); });
    return cell;
}

void PartnerSkill::loadUniqueSkill() {
    const int skill = uniqueSkill();
    ImageView& icon = image("ImageViewUniqueSklill");
    // The space at the end of the name is part of the key, so trimming it would change the lookup.
    Label& level = label("LabelUniqueSkillLv ");
    icon.setVisible(skill != 0);
    icon.setPicture(skillInfoGetDataStr(skill, SkillInfoColumn::SkillIcon));
    level.setVisible(skill != 0);
    level.setText(format("%d/%d", levelOf(skill), realm()));
}

// Fills every field whatever the detail is, then shows the one group of buttons that fits: study,
// upgrade or unload.
void PartnerSkill::loadSkillDetail(int skill, Detail detail) {
    const int level = levelOf(skill);
    image("ImageViewSkill").setPicture(skillInfoGetDataStr(skill, SkillInfoColumn::SkillIcon));
    label("LabelSkillName").setText(getSkillName(skill));
    label("LabelSkillLv").setText(format("%d级", level));
    label("TextAreaSkillDisc").setText(GetDBSkillStr(skill, level));
    label("LabelNeedBook").setText(getSkillBook(skill));
    label("LabelGanwuCurrnt").setText(heldMoneyText(EMONEY::InnerForce));
    label("LabelGanwuFee").setText(upgradePrice(level));

    for (const char* name : kStudyGroup) widget(name).setVisible(detail == Detail::Study);
    for (const char* name : kUpgradeGroup) widget(name).setVisible(detail == Detail::Upgrade);
    widget("ButtonUnload").setVisible(detail == Detail::Slot);
}

// Offers the buttons in the row of the given kind, except on a slot that already holds the skill:
// with skill 12 in slot 2, the other slots offer and slot 2 does not. A null kind withdraws them
// all.
void PartnerSkill::offerEquipButtons(const Kind* kind, int skill) {
    for (const Kind* row : {&m_attack, &m_auto}) {
        for (int index = 0; index < row->slots->getListSize(); ++index) {
            SkillSlotCell& cell = *SkillSlotCell::at(*row->slots, index);
            cell.offerButton(row == kind && cell.skill() != skill);
        }
    }
}

void PartnerSkill::adaptPage() {
    const ListControl& grid = *m_tab->grid;
    if (grid.getCurrentPage() == ListControl::kNone) return;
    // Pages count from 0 inside the list and from 1 on the label, so the first of three reads 1/3.
    label("LabelPage").setText(format("%d/%d", grid.getCurrentPage() + 1, grid.getPages()));
}

// Taps

void PartnerSkill::partnerListRelease() {
    m_externId = m_partnerList->getSelectItemCell()->id();
    loadPartnerData();
    enterTab(*m_tab);
}

// m_tab has to change first, because the selection handler and adaptPage both read it. A grid
// without a selection has a negative position, which is raised to 0 to pick the first cell.
void PartnerSkill::enterTab(Kind& kind) {
    m_tab = &kind;
    widget("ImageViewSelect").setPosition(widget(kind.tab).position());
    for (Kind* each : {&m_attack, &m_auto}) each->grid->view().setVisible(each == m_tab);
    kind.grid->selectItemCell(std::max(kind.grid->getSelectPos(), 0));
    adaptPage();
}

void PartnerSkill::skillListRelease(ListControl& list) {
    const int skill = selectedSkill(list);
    if (skill == 0) return;
    // One selection is shared by the visible grid and both slot rows, so the others let go of
    // theirs. The hidden grid is left alone and keeps its place until its tab is entered.
    for (const Ref<ListControl>& other : {m_tab->grid, m_attack.slots, m_auto.slots}) {
        if (other.get() != &list) other->unSelect();
    }
    widget("ImageViewUniqueSelect").setVisible(false);

    const SkillCell* inGrid = SkillCell::selectedIn(list);
    const bool canEquip = inGrid && inGrid->isWeaponSkillCellCanLoad();
    // The buttons go to the row of the current tab alone, so an attack skill is not offered to an
    // auto slot. A skill picked in a slot row has no grid cell, which withdraws the buttons.
    offerEquipButtons(canEquip ? m_tab : nullptr, skill);
    loadSkillDetail(skill, !inGrid ? Detail::Slot : canEquip ? Detail::Upgrade : Detail::Study);
}

void PartnerSkill::uniqueSkillImageRelease() {
    if (uniqueSkill() == 0) return;
    for (const Kind* kind : {&m_attack, &m_auto}) {
        kind->grid->unSelect();
        kind->slots->unSelect();
    }
    // The visibility of this marker is the state itself: isUniqueSelected reads it, and an upgrade
    // then goes to the unique skill instead of the grid's.
    widget("ImageViewUniqueSelect").setVisible(true);
    offerEquipButtons(nullptr, 0);
    loadSkillDetail(uniqueSkill(), Detail::Upgrade);
}

void PartnerSkill::studyButtonRelease() {
    if (const int skill = selectedSkill(*m_tab->grid)) getData({LearnPartnerSkill, m_externId, skill});
}

void PartnerSkill::upgradeButtonRelease() {
    const int skill = isUniqueSelected() ? uniqueSkill() : selectedSkill(*m_tab->grid);
    if (skill != 0) getData({UpgradePartnerSkill, m_externId, skill});
}

void PartnerSkill::equipButtonRelease(const Kind& kind, int slot) {
    if (const int skill = selectedSkill(*kind.grid)) getData({kind.setMethod, m_externId, skill, slot});
}

void PartnerSkill::unloadButtonRelease() {
    const ListControl& slots = *m_tab->slots;
    if (const int skill = selectedSkill(slots))
        getData({m_tab->unsetMethod, m_externId, skill, slots.getSelectPos() + 1});
}

// Replies

void PartnerSkill::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // Checked before the general refusal, because this message names the book of the selected
    // skill. With nothing selected, the error is left to showIfRefused.
    if (const int skill = selectedSkill(*m_tab->grid); skill != 0 && reply.errorCode() == EXCEP_LACK_SKILL_BOOK) {
        ShowExcepMessagePure(missingBookText(skill));
        return removeLoadingLayer();
    }
    if (showIfRefused(reply)) return;

    if (reply.code() == GetPartnerSkills) {
        if (m_reader.doAll(reply, reply.code())) refreshUI();
        return;
    }
    removeLoadingLayer();
    if (!m_skills) return;

    // Attack slots add nothing to the attributes, so for them there is no difference to show.
    const CPartnerBeginCombAttri before{getRoleID(), m_externId};
    // The change has to fall between the two sets of totals; taken after it, the first would equal
    // the second.
    applyChange(reply);
    showPartnerAttriInc({getRoleID(), m_externId}, before);
}

// The skill and slot stand at 2 and 3. A handler is given only those it needs, and unloading goes
// by the slot alone.
void PartnerSkill::applyChange(const ResponseData& reply) {
    const int skill = reply.number(2);
    const int slot = reply.number(3);
    switch (reply.code()) {
        case LearnPartnerSkill: return onSkillLearned(skill);
        case SetPartnerASkill: return onSkillSet(m_attack, skill, slot);
        case UnSetPartnerASkill: return onSkillUnset(m_attack, slot);
        case SetPartnerDSkill: return onSkillSet(m_auto, skill, slot);
        case UnSetPartnerDSkill: return onSkillUnset(m_auto, slot);
        case UpgradePartnerSkill: return onSkillUpgraded(skill);
        default: return;
    }
}

void PartnerSkill::onSkillLearned(int skill) {
    if (!rowAt<SkillInfoColumn>(skill)) return;
    m_skills->learnSkill(skill);
    m_skills->classToData();
    refreshSelectedSkill();
    useUpSkillBook(skill);
    ShowOkMessage("学习新的技能成功！");
}

void PartnerSkill::onSkillSet(Kind& kind, int skill, int slot) {
    if (!(&kind == &m_attack ? m_skills->setASkill(skill, slot) : m_skills->setDSkill(skill, slot))) return;
    m_skills->classToData();
    loadSlotList(kind);
    kind.slots->selectItemCell(slot - 1);
    ShowOkMessage("装备技能成功！");
}

void PartnerSkill::onSkillUnset(Kind& kind, int slot) {
    const std::span<int> sites = sitesOf(kind);
    // The slot comes from the reply and is checked before it becomes an index. Without a record
    // the sites are empty, so no slot passes.
    if (slot < 1 || slot > std::ssize(sites)) return;
    sites[slot - 1] = 0;
    m_skills->classToData();
    loadSlotList(kind);
    kind.grid->selectItemCell(0);
    ShowOkMessage("卸载技能成功！");
}

void PartnerSkill::onSkillUpgraded(int skill) {
    CGamerRole role{getRoleID()};
    if (!role) return ShowExcepMessage(EXCEP_ILLEGAL_USER);
    if (!m_skills->isLearnedSkill(skill)) return;

    // The price is taken before the level rises: from 4 to 5 it reads row 5, whereas after upSkill
    // it would read row 6.
    role.reduceMoney(EMONEY::InnerForce, upgradePrice(levelOf(skill)));
    m_skills->upSkill(skill);
    m_skills->classToData();
    if (isUniqueSelected()) {
        loadUniqueSkill();
        uniqueSkillImageRelease();
    } else {
        // The slots are rebuilt first, because refreshSelectedSkill then decides anew which of the
        // fresh cells offer their button.
        loadSlotList(*m_tab);
        refreshSelectedSkill();
    }
    ShowOkMessage("升级技能成功！");
}

void PartnerSkill::refreshSelectedSkill() {
    SkillCell* cell = SkillCell::selectedIn(*m_tab->grid);
    if (!cell) return;
    cell->skillCellAddData(levelOf(cell->skill()));
    skillListRelease(*m_tab->grid);
}
