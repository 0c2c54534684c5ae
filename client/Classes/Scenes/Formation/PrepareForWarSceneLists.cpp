#include <algorithm>

#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/SkillLists.h"
#include "client/Classes/Scenes/Formation/PrepareForWarScene.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"

using namespace engine;

namespace {

constexpr Rect kListArea{{233, 483}, {640, 130}};
constexpr Size kCellSize{160, 130};
constexpr Vec2 kPortraitPlace{80, 75};
constexpr float kPortraitScale = 0.86f;
constexpr float kNameFontSize = 26;
constexpr char kInWarMark[] = "ImageInWar";
constexpr int kInWarMarkZ = 2;

struct SkillWidgets {
    const char* icon;
    const char* level;
    const char* name;
    const char* nameIfEmpty;
    Color color;
};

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

Row<PartnerInfoColumn> partnerKind(int externId) {
    return rowAt<PartnerInfoColumn>(numberAt(externId, PartnerColumn::PartnerId));
}

Color colorOf(const RoleAnimal& beast) {
    return qualityColor(beast.getInfoDataParam(AnimalInfoColumn::Quality));
}

Ref<UIItemCell> createPreWarCell() {
    auto cell = make<UIItemCell>();
    cell->setSize(kCellSize);
    cell->setBgImage("xlsx_txbjk.png");
    cell->setSelectImage("txtbzz.png");
    for (ImageView* image : {&cell->bgImage(), &cell->selectImage(), &cell->cellImage()}) {
        image->setPosition(kPortraitPlace);
    }
    cell->cellImage().setScale(kPortraitScale);
    cell->selectImage().setScale(kPortraitScale);
    cell->cellLabel().setPosition({kPortraitPlace.x, 15});
    cell->cellLabel().setFontSize(kNameFontSize);
    cell->setLabelVisible(true);
    cell->setSelectable(false);

    ImageView& mark = cell->addChild(make<ImageView>("xlsx_txcz.png"), kInWarMarkZ);
    mark.setName(kInWarMark);
    mark.setPosition({122, 55});
    mark.setVisible(false);
    adaptToWindow(*cell);
    return cell;
}

void preWarCellAddPartnerData(UIItemCell& cell, int id) {
    write(cell.cellLabel(), getPartnerNameFromExternalID(id), getPartnerQualityColorFromExternalID(id));
    cell.setCellImage(partnerKind(id).text(PartnerInfoColumn::PartnerIcon));
}

void preWarCellAddAnimalData(UIItemCell& cell, int id) {
    const RoleAnimal beast{id};
    write(cell.cellLabel(), beast.getInfoStrParam(AnimalInfoColumn::AnimalName), colorOf(beast));
    cell.setCellImage(beast.getInfoStrParam(AnimalInfoColumn::Icon));
}

/// Those in war come first, then the other sites of the roster, the empty ones too.
template <class Column>
void fillList(ListControl& list, Column firstInWar, Column firstSite, Column lastSite,
              void (*addData)(UIItemCell&, int)) {
    const Row<Column> roster = rowAt<Column>(getRoleID());
    if (!roster) return;

    std::vector<int> ids;
    for (Column column = firstInWar; column <= lastSite; column = column + 1) {
        const int id = roster.number(column);
        if (id == 0 ? column >= firstSite : std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    list.clearAllWidget();
    for (const int id : ids) {
        const Ref<UIItemCell> cell = createPreWarCell();
        cell->setId(id);
        cell->setSelectable(id != 0);
        if (id != 0) addData(*cell, id);
        list.addItemCell(cell);
    }
    list.selectItemCell(0);
}

void markInWar(const ListControl& list, const std::vector<int>& inWar) {
    for (const UIItemCell* cell : list.cells()) {
        cell->widget(kInWarMark).setVisible(cell->id() != 0 && std::ranges::count(inWar, cell->id()) > 0);
    }
}

}  // namespace

Ref<ListControl> PrepareForWarScene::createList(int z, ListControl::Listener onTap) {
    UIExtScrollView& view = UIExtScrollView::addTo(widget("Panel"), kListArea, ScrollDirection::Horizontal, z);
    Ref<ListControl> list = ListControl::create(view, {.cell = kCellSize, .order = E_LISTCONTROL_DIR::ColumnsFirst});
    list->addCellReleaseEvent(std::move(onTap));
    list->addCellLongPressEvent({this, &PrepareForWarScene::cellLongPress});
    list->addCellLongReleaseEvent({this, &PrepareForWarScene::cellLongRelease});
    return list;
}

bool PrepareForWarScene::showsPartners() const {
    return m_pPartnerListControl->view().isVisible();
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
    markInWar(*m_pPartnerListControl, getInwarPartnerIds());
    markInWar(*m_pAnimalListControl, {static_cast<int>(getAnimalsDataParam(AnimalRoleColumn::AnimalInwar))});
}

void PrepareForWarScene::partnerListRelease() {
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
    const CPartnerSkillList skills = CPartnerSkillList::create(externId).value_or(CPartnerSkillList{});
    const int ids[] = {skills.getMaterSkillId(), skills.attackSites[0], skills.attackSites[1]};
    const int realm = getRoleTaoismParam(TaoismInfoColumn::TaoismId);

    for (const int* id = ids; const SkillWidgets& widgets : kSkillWidgets) {
        const auto skill = *id != 0 ? rowAt<SkillInfoColumn>(*id) : nullptr;
        image(widgets.icon).setPicture(skill ? skill.text(SkillInfoColumn::SkillIcon) : "xzbk.png");
        write(label(widgets.name), skill ? skill.text(SkillInfoColumn::SkillName) : widgets.nameIfEmpty, widgets.color);
        label(widgets.level).setText(format("%d/%d", skills.getSkillLv(*id++), realm));
        label(widgets.level).setVisible(static_cast<bool>(skill));
    }
}

void PrepareForWarScene::animalListRelease() {
    const UIItemCell* cell = m_pAnimalListControl->getSelectItemCell();
    if (!cell) return;

    const RoleAnimal beast{cell->id()};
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
    revertMatrix();
    const bool partners = !showsPartners();
    m_pPartnerListControl->view().setVisible(partners);
    m_pAnimalListControl->view().setVisible(!partners);
    widget("Panel_03").setVisible(partners);
    widget("Panel_02").setVisible(!partners);
    if (partners) {
        button("Button_xia_qiehuan").setPictures("bzjm_xszh.png", "bzjm_xszh_p.png", {});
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
