/*
 * Builds the two rosters of the formation screen, partners and beasts, as horizontal strips of
 * portrait cells, and fills the detail panel beside them. A load function reads the role's roster
 * row through fillList(), which rebuilds the cells and selects the first. The id stored in a cell
 * ties it to the data: the release handlers look up the selected cell's id, and markCellsInWar()
 * compares ids with those in war. The visibility of the partner view is the state that tells which
 * list is in use, so the create functions must run before anything that asks for the shown list.
 */
#include <algorithm>

#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/SkillLists.h"
#include "client/Classes/Scenes/Formation/PrepareForWarScene.h"
#include "client/Classes/Widgets/PortraitCell.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Both lists take the same area, which works because switchListRelease() shows one and hides the
// other.
constexpr Rect kListArea{{233, 483}, {640, 130}};
constexpr int kAnimalListZ = 10;
constexpr int kPartnerListZ = 11;

struct SkillWidgets {
    const char* icon;
    const char* level;
    const char* name;
    const char* nameIfEmpty;
    Color color;
};

// The rows stand in the order of the ids array in showPartnerSkills(), which walks both together.
// A further row here needs a further id there, or the walk reads past the end of that array.
constexpr SkillWidgets kSkillWidgets[] = {
    {"ImageView_juejiicon", "Label_juejiLV", "Label_juejiname", "绝技", TextColor::Green},
    {"ImageView_zhudongjinengicon01", "Label_zhudongjineng01LV", "Label_zhudongjinenginame01", "主动技能1",
     TextColor::Gold},
    {"ImageView_zhudongjinengicon02", "Label_zhudongjineng02LV", "Label_zhudongjinenginame02", "主动技能2",
     TextColor::Cyan},
};

void write(Label& label, std::string text, Color color) {
    label.setText(std::move(text), color);
}

// Takes two lookups: the partner's own id leads to its PartnerId, and that is the key of the row
// shared by partners of the same kind, with the icon and other fixed data.
Row<PartnerInfoColumn> partnerKind(int externId) {
    return rowAt<PartnerInfoColumn>(numberAt(externId, PartnerColumn::PartnerId));
}

Color colorOf(const RoleAnimal& beast) {
    return qualityColor(beast.getInfoDataParam(AnimalInfoColumn::Quality));
}

using AddData = void (*)(PortraitCell&, int id);

void preWarCellAddPartnerData(PortraitCell& cell, int id) {
    cell.show({id, partnerKind(id).text(PartnerInfoColumn::PartnerIcon), getPartnerNameFromExternalID(id),
               getPartnerQualityColorFromExternalID(id)});
}

void preWarCellAddAnimalData(PortraitCell& cell, int id) {
    // One object serves the icon, the name and the colour, so the three come from the same beast.
    const RoleAnimal beast{id};
    cell.show({id, beast.getInfoStrParam(AnimalInfoColumn::Icon), beast.getInfoStrParam(AnimalInfoColumn::AnimalName),
               colorOf(beast)});
}

/// The cell of an empty site, with id 0, stays an empty frame.
Ref<PortraitCell> createPreWarCell(int id, AddData addData) {
    auto cell = make<PortraitCell>();
    // The id is set for an empty site too, since markInWar() tells empty frames from filled ones
    // by it.
    cell->setId(id);
    if (id != 0) addData(*cell, id);
    return cell;
}

/// Those in war come first, then the other sites of the roster, the empty ones too.
template <class Column>
void fillList(ListControl& list, Column firstInWar, Column firstSite, Column lastSite, AddData addData) {
    const Row<Column> roster = rowAt<Column>(getRoleID());
    // Without a roster row the list keeps its present cells and selection, because the clearing
    // comes later.
    if (!roster) return;

    std::vector<int> ids;
    // The walk steps through column numbers, so the columns in war must come before the sites,
    // with nothing unrelated between the first and the last.
    for (Column column = firstInWar; column <= lastSite; column = column + 1) {
        const int id = roster.number(column);
        // An id that is already in the list is dropped, so a member who is in war and also holds a
        // site gets one cell. A zero is kept for a site but dropped for a place in war. With 7 and
        // 0 in war and sites 5, 7, 0, the list becomes 7, 5, 0.
        if (id == 0 ? column >= firstSite : std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    list.clearAllWidget();
    for (const int id : ids) list.addItemCell(createPreWarCell(id, addData));
    // The release handlers read the selection, so selecting a cell here lets them fill the detail
    // panel before the player has tapped one.
    list.selectItemCell(0);
}

void markInWar(const ListControl& list, const std::vector<int>& inWar) {
    // Cells that are not in war are set to false here, so a mark left from an earlier formation
    // goes away without rebuilding the list.
    for (UIItemCell* cell : list.cells()) {
        // The ids in war can hold a 0 for an unused place, which would match the empty frames if
        // the id were not tested first. The cast holds because fillList() puts nothing but
        // PortraitCell objects into these lists.
        static_cast<PortraitCell*>(cell)->setInWar(cell->id() != 0 && std::ranges::count(inWar, cell->id()) > 0);
    }
}

}  // namespace

void PrepareForWarScene::createPartnerList() {
    m_uiPartnerList = &UIExtScrollView::addTo(widget("Panel"), kListArea, ScrollDirection::Horizontal, kPartnerListZ);
    m_pPartnerListControl = createList(*m_uiPartnerList);
    m_pPartnerListControl->addCellReleaseEvent({this, &PrepareForWarScene::partnerListRelease});
}

// This view starts hidden, so the screen opens on the partners and showsPartners() is true until
// the first switch.
void PrepareForWarScene::createAnimalList() {
    m_uiAnimalList = &UIExtScrollView::addTo(widget("Panel"), kListArea, ScrollDirection::Horizontal, kAnimalListZ);
    m_uiAnimalList->setVisible(false);
    m_pAnimalListControl = createList(*m_uiAnimalList);
    m_pAnimalListControl->addCellReleaseEvent({this, &PrepareForWarScene::animalListRelease});
}

// Long presses are handled alike for both lists. The plain release is left to the callers, because
// partners and beasts fill different detail widgets.
Ref<ListControl> PrepareForWarScene::createList(UIExtScrollView& view) {
    Ref<ListControl> list =
        ListControl::create(view, {.cell = PortraitCell::kSize, .order = E_LISTCONTROL_DIR::ColumnsFirst});
    list->addCellLongPressEvent({this, &PrepareForWarScene::cellLongPress});
    list->addCellLongReleaseEvent({this, &PrepareForWarScene::cellLongRelease});
    return list;
}

bool PrepareForWarScene::showsPartners() const {
    return m_uiPartnerList->isVisible();
}

ListControl& PrepareForWarScene::shownList() const {
    return showsPartners() ? *m_pPartnerListControl : *m_pAnimalListControl;
}

void PrepareForWarScene::loadPartnerList() {
    using enum PartnerRecordeColumn;
    fillList(*m_pPartnerListControl, InwarPartner1, Site1, Site10, preWarCellAddPartnerData);
}

void PrepareForWarScene::loadAnimalList() {
    using enum AnimalRoleColumn;
    fillList(*m_pAnimalListControl, AnimalInwar, Site1, Site15, preWarCellAddAnimalData);
}

void PrepareForWarScene::markCellsInWar() {
    // Partners can hold several places in war but the roster has a single column for a beast,
    // hence the list of one.
    markInWar(*m_pPartnerListControl, getInwarPartnerIds());
    markInWar(*m_pAnimalListControl, {static_cast<int>(getAnimalsDataParam(AnimalRoleColumn::AnimalInwar))});
}

void PrepareForWarScene::partnerListRelease() {
    // Works from the list's selection rather than from an argument, so switchListRelease() can
    // call it to refresh the panel without a tap.
    const UIItemCell* cell = m_pPartnerListControl->getSelectItemCell();
    if (!cell) return;

    const int id = cell->id();
    const Color quality = getPartnerQualityColorFromExternalID(id);
    image("ImageView_xltx").setPicture(partnerKind(id).text(PartnerInfoColumn::PartnerIcon));
    write(label("Label_xlname"), getPartnerNameFromExternalID(id), quality);
    label("Label_xlleibietext").setText(getPartnerJobName(numberAt(id, PartnerColumn::PartnerId)));
    write(label("Label_xlpinzhtext"), getPartnerQualityFromExternalID(id), quality);
    label("Label_xlzhandouli").setColor(TextColor::Red);
    write(label("Label_xlzhandoulitext"), std::to_string(getPartnerCombat(getRoleID(), id)), TextColor::Red);
    showPartnerSkills(id);
}

void PrepareForWarScene::showPartnerSkills(int externId) {
    // A partner without a skill list falls back to a default one, so the loop below needs no
    // separate branch.
    const CPartnerSkillList skills = CPartnerSkillList::create(externId).value_or(CPartnerSkillList{});
    const int ids[] = {skills.getMaterSkillId(), skills.attackSites[0], skills.attackSites[1]};
    const int realm = getRoleTaoismParam(TaoismInfoColumn::TaoismId);

    // The pointer moves along ids while the loop moves along the widgets. It advances in the level
    // line, the last place that reads it, so the lookup above still sees the current skill.
    for (const int* id = ids; const SkillWidgets& widgets : kSkillWidgets) {
        // An id of 0 becomes an empty row without a lookup. It then takes the same path as an id
        // with no row: placeholder icon, fallback name and hidden level.
        const auto skill = *id != 0 ? rowAt<SkillInfoColumn>(*id) : nullptr;
        image(widgets.icon).setPicture(skill ? skill.text(SkillInfoColumn::SkillIcon) : "xzbk.png");
        write(label(widgets.name), skill ? skill.text(SkillInfoColumn::SkillName) : widgets.nameIfEmpty, widgets.color);
        // A skill at level 3 with a realm value of 5 reads "3/5". The second number is the same
        // for the three skills, as it belongs to the role and not to the partner.
        label(widgets.level).setText(format("%d/%d", skills.getSkillLv(*id++), realm));
        label(widgets.level).setVisible(static_cast<bool>(skill));
    }
}

void PrepareForWarScene::animalListRelease() {
    const UIItemCell* cell = m_pAnimalListControl->getSelectItemCell();
    if (!cell) return;

    const RoleAnimal beast{cell->id()};
    // Shared by the aura, skill and formation levels, so they keep one format: level 12 reads
    // "LV12".
    const auto level = [&](AnimalColumn column) { return format("LV%u", beast.getDataParam(column)); };
    image("ImageView_tx").setPicture(beast.getInfoStrParam(AnimalInfoColumn::Icon));
    write(label("Label_name"), beast.getInfoStrParam(AnimalInfoColumn::AnimalName), colorOf(beast));
    write(label("Label_pinzhtext"), beast.getAnimalQualityStr(), colorOf(beast));
    label("LabelBZ_zhandouli").setColor(TextColor::Red);
    write(label("Label_zhandoulitext"), std::to_string(getAnimalCombat(cell->id())), TextColor::Red);

    write(label("Label_qichangname"), beast.getGasStrParam(AnimalGasfieldColumn::GasfieldName), TextColor::Green);
    write(label("Label_qichangLV"), level(AnimalColumn::GasfiledLevel), TextColor::Green);
    write(label("Label_jinengname"), beast.getSkillName(), TextColor::Gold);
    write(label("Label_jinengLV"), level(AnimalColumn::SkillLevel), TextColor::Gold);
    write(textArea("TextArea_jinengtext"), beast.getSkillDisc(), TextColor::Gold);
    write(label("Label_zhenfaname"), beast.getMatrixStrParam(AnimalArrayColumn::ArrayName), TextColor::Cyan);
    write(label("Label_zhenfaLV"), level(AnimalColumn::MatrixLevel), TextColor::Cyan);

    // Slots count from 1 because the number becomes part of the widget names: slot 2 writes to
    // "Label_qichangjiacheng2". In the formation lines the first slot is labelled for the main
    // character and later ones for the retainers.
    for (int slot = 1; slot <= kAnimalBonusSlots; ++slot) {
        write(label(format("Label_qichangjiachengmubiao%d", slot)), beast.getGasObjTypeName(slot), TextColor::Green);
        write(label(format("Label_qichangjiacheng%d", slot)),
              format("%s+%d", beast.getGasAttriTypeName(slot).c_str(), beast.getGasAddValue(slot)), TextColor::Green);
        write(label(format("Label_zhenfajiachengmubiao%d", slot)), slot == 1 ? "主角" : "门客", TextColor::Cyan);
        write(label(format("Label_zhenfajiacheng%d", slot)),
              format("%s+%d", beast.getMatrixAttriTypeName(slot).c_str(), beast.getMatrixAddValue(slot)),
              TextColor::Cyan);
    }
}

void PrepareForWarScene::switchListRelease() {
    // Runs before the visibility changes, while showsPartners() still reports the list that is
    // being left.
    revertMatrix();
    // The new state is worked out once, before either view is touched, since showsPartners() would
    // give another answer after the first setVisible().
    const bool partners = !showsPartners();
    m_uiPartnerList->setVisible(partners);
    m_uiAnimalList->setVisible(!partners);
    widget("Panel_03").setVisible(partners);
    widget("Panel_02").setVisible(!partners);
    if (partners) {
        button("Button_xia_qiehuan").setPictures("bzjm_xszh.png", "bzjm_xszh_p.png", {});
        // The panel that has just appeared is filled from its own list's selection, which the
        // switch leaves as it was.
        partnerListRelease();
    } else {
        button("Button_xia_qiehuan").setPictures("bzjm_sxzh.png", "bzjm_sxzh_p.png", {});
        animalListRelease();
    }
}

// An arrow brings in the cells on its side, so the content moves the other way.

void PrepareForWarScene::buttonToRightRelease() {
    shownList().scrollCellLeft();
}

void PrepareForWarScene::buttonToLeftRelease() {
    shownList().scrollCellRight();
}
