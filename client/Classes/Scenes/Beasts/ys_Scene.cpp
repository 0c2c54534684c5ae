/*
 * Runs the screen of the beasts and fills the page on which they are raised. Pressing a beast's
 * portrait points m_animal at it and redraws its values, matrix and model. The buttons that change
 * a beast send its id to the server and leave the records alone; the accepted reply updates them,
 * and the widgets are then redrawn from the records. The capture page shares this button binding,
 * the reply switch and showValue.
 */
#include "client/Classes/Scenes/Beasts/ys_Scene.h"

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"

using namespace engine;

namespace {

constexpr Rect kListArea{{57, 50}, {160, 520}};
constexpr int kListZ = 10;
constexpr Vec2 kModelPlace{397, 159};
// Goes out with the request and, once that is accepted, into the local record, so both must use
// the same number.
constexpr int kMatrixStep = 1;

/// A beast in the list, which owns it. Its tag is the beast's extern id.
class CellAnimal : public RosterCell {
public:
    explicit CellAnimal(const RoleAnimal& animal)
        : RosterCell{{.externId = static_cast<int>(animal.id()),
                      .name = animal.getInfoStrParam(AnimalInfoColumn::AnimalName),
                      .color = qualityColor(animal.getInfoDataParam(AnimalInfoColumn::Quality)),
                      .portrait = animal.getInfoStrParam(AnimalInfoColumn::Icon),
                      .inWar = animal.isInWar()}} {}
};

// The cast holds because loadAnimalList puts nothing but CellAnimal into this list. A null widget
// stays null, which callers test where the index may name no cell.
CellAnimal* cellAt(const ListControl& list, int index) {
    return static_cast<CellAnimal*>(list.getWidgetByPos(index));
}

}  // namespace

ys_Scene::ys_Scene(std::string layout, Page page)
    : BaseScene{std::move(layout), Build::InBackground}, m_page{page}, m_roster{getRoleID()} {}

// The order matters: createTrainerList has to run before refreshTrainerList, which walks the
// trainer cells, and createAnimalList selects a beast, which fills the labels that bindButtons and
// initMatrix have prepared.
void ys_Scene::childCreator() {
    bindButtons();
    for (const char* unused : {"yssx1_dqys", "Button_AnimalDictionary"}) widget(unused).setVisible(false);
    initMatrix();
    createAnimalList();
    createTrainerList();
    refreshTrainerList(m_roster.getDataParam(AnimalRoleColumn::TrainerId));
    refreshTrainerUI();
    removeLoadingLayer();
    keepOnlyOwnPage();
    doNewBieGuideAStep(false, GuideStep::InviteTrainer);
    doNewBieGuideAStep(false, GuideStep::UpgradeBeastAura);
}

void ys_Scene::bindButtons() {
    // The method and guide step are copied into the handler, since these parameters are gone when
    // the button is pressed. The beast's id is read at the press, so the request concerns the
    // beast selected then. The guide moves on without waiting for the reply.
    const auto bindUpgrade = [this](const char* name, CgiRequestMothed method, int nextGuideStep) {
        button(name).onRelease([=, this] {
            getData({method, m_animal.id()});
            doNewBieGuideAStep(false, nextGuideStep);
        });
    };
    bindUpgrade("yssx1_qctsdj", UpgradeAnimalGasField, GuideStep::UpgradeBeastSkill);
    bindUpgrade("yssx1_jntsdj", UpgradeAnimalSkill, GuideStep::UpgradeBeastFormation);
    bindUpgrade("yssx1_zftsdj", UpgradeAnimalMatrixMethod, GuideStep::SendBeastToWar);

    button("yssx1_bz").onRelease([this] { getData({SetAnimalMatrixMethodPos, m_animal.id(), kMatrixStep}); });
    button("yssx1_cz_button").onRelease([this] {
        getData({SetAnimalWar, m_animal.id()});
        doNewBieGuideNextStep(GuideStep::OpenTaoHeart);
    });
    button("yaoqinj").onRelease([this] {
        getData({CaptureAnimal});
        doNewBieGuideAStep(false, GuideStep::InviteTrainerAgain);
    });
    button("Button_DelAnimal").onRelease({this, &ys_Scene::ys_delButtonRelease});
    button("yssx1_xsf").onRelease([this] { m_animalList->scrollCellDown(); });
    button("yssx1_xxf").onRelease([this] { m_animalList->scrollCellUp(); });
    button("yssx1_yssx").onRelease([this] { showPage(Page::Beasts); });
    button("yssx1_ysbh").onRelease([this] { showPage(Page::Capture); });
}

void ys_Scene::keepOnlyOwnPage() {
    const bool capture = m_page == Page::Capture;
    widget("yssx1_yssx").setVisible(!capture);
    for (const char* name : {"yssx1_ysbh", "yssx1_yssx_zz", "ImageViewyingliang_huafei", "Label_yinlianghuafei"}) {
        widget(name).setVisible(capture);
    }
    // The capture tab takes the place of the hidden beast tab. This must precede showPage, which
    // puts the marker on the position of the chosen tab.
    widget("yssx1_ysbh").setPosition(widget("yssx1_yssx").position());
    showPage(m_page);
}

void ys_Scene::showPage(Page page) {
    const bool capture = page == Page::Capture;
    Widget& tab = widget(capture ? "yssx1_ysbh" : "yssx1_yssx");
    tab.setPressedLook(true);
    widget("yssx1_yssx_zz").setPosition(tab.position());
    // Both pages lie side by side in this panel: 0 shows the beasts, and a shift of one layout
    // width to the left shows the capture page.
    widget("PanelFull").setPosition(KelUtilities::autoPoint(capture ? -kLayoutSize.width : 0, 0));
}

void ys_Scene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A refused request ends here, so the local records change for accepted ones alone.
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case DelAnimal: return onAnimalDeleted(reply);
        case UpgradeAnimalGasField: m_animal.upgradeGasField(); return onAnimalChanged("升级气场成功！");
        case UpgradeAnimalSkill: m_animal.upgradeSkill(); return onAnimalChanged("升级技能成功！");
        case UpgradeAnimalMatrixMethod: m_animal.upgradeMatrix(); return onAnimalChanged("升级阵法成功！");
        case SetAnimalMatrixMethodPos: m_animal.SetMathixPos(kMatrixStep); return onAnimalChanged("更改阵位成功！");
        case SetAnimalWar:
            // The roster must name the new beast before the marks are redrawn, because
            // setWarAnimalImg asks anew for each cell whether its beast is at war.
            m_roster.setWarAnimal(m_animal.id());
            setWarAnimalImg();
            return onAnimalChanged("设置神兽出战成功！");
        case CaptureAnimal: return onInvited(reply);
        case SetTrainerPos: return onTrainerSet(reply);
        default: return;
    }
}

// The beast page

void ys_Scene::createAnimalList() {
    auto& view = UIExtScrollView::addTo(widget("PanelProperty"), kListArea, ScrollDirection::Vertical, kListZ);
    m_animalList = ListControl::create(view, {.cell = CellAnimal::kSize});
    loadAnimalList();
}

void ys_Scene::loadAnimalList() {
    std::vector<int> ids = m_roster.externIds();
    // The beast at war leads the list: with ids 11, 12, 13 and 12 at war, the order becomes 12,
    // 11, 13. Zero means that none is at war and keeps the roster's order.
    if (const int inWar = m_roster.getDataParam(AnimalRoleColumn::AnimalInwar)) {
        std::erase(ids, inWar);
        ids.insert(ids.begin(), inWar);
    }

    for (const int id : ids) {
        const RoleAnimal animal{id};
        // An id without a beast record gets no cell.
        if (!animal) continue;
        const auto cell = make<CellAnimal>(animal);
        adaptToWindow(*cell);
        m_animalList->addWidget(cell);
        // The handler refers to the cell itself, not to the local Ref, which ends with this pass
        // of the loop. Capturing a Ref would let the cell's own portrait keep the cell alive.
        cell->portrait().onRelease([this, &cell = *cell] { ys_cellButtonRelease(cell); });
    }
    // Selecting the first cell also sets m_animal and draws the page. With an empty list both stay
    // as they were.
    if (CellAnimal* first = cellAt(*m_animalList, 0)) ys_cellButtonRelease(*first);
}

void ys_Scene::refreshAnimalList() {
    m_animalList->clearAllWidget();
    loadAnimalList();
}

void ys_Scene::setWarAnimalImg() {
    for (int index = 0; index < m_animalList->getListSize(); ++index) {
        CellAnimal& cell = *cellAt(*m_animalList, index);
        cell.setInWar(RoleAnimal{cell.tag()}.isInWar());
    }
}

void ys_Scene::ys_cellButtonRelease(RosterCell& cell) {
    m_animalList->selectWidget(&cell);
    // The old cell is unmarked before the new one is marked, so if both are the same cell it still
    // ends up marked.
    if (CellAnimal* previous = cellAt(*m_animalList, m_animalList->getOldSelectPos())) previous->setSelected(false);
    cell.setSelected(true);
    m_animal.setID(cell.tag());
    refreshAnimalPropertyUI();
}

void ys_Scene::refreshAnimalPropertyUI() {
    // Without a selected beast the widgets keep what they last showed.
    if (!m_animal) return;
    showValue("Area_Fight_Power", getAnimalCombat(m_animal.id()), TextColor::Orange);
    showValue("yssx1_lhz", getRoleMoney(getRoleID(), EMONEY::BlueSoul), TextColor::Blue);
    showValue("yssx1_zhz", getRoleMoney(getRoleID(), EMONEY::PurpleSoul), TextColor::Purple);
    showValue("yssx1_chz", getRoleMoney(getRoleID(), EMONEY::OrangeSoul), TextColor::Orange);
    widget("yssx1_ycz").setVisible(m_animal.isInWar());
    widget("yssx1_cz_button").setEnabled(!m_animal.isInWar());
    showGrowth();
    loadMatrix();
    showModel();
}

void ys_Scene::showGrowth() {
    showValue("Area_GasfieldName", m_animal.getGasStrParam(AnimalGasfieldColumn::GasfieldName), TextColor::Gold);
    showValue("yssx1_qcdj", m_animal.getDataParam(AnimalColumn::GasfiledLevel), TextColor::Blue);
    showValue("yssx1_lhxq", m_animal.gasFieldPrice(), TextColor::Blue);
    // Slots count from 1, as do the widget names: slot 1 fills Area_Role1 and Area_Role1Add.
    for (int slot = 1; slot <= kAnimalBonusSlots; ++slot) {
        label(format("Area_Role%d", slot))
            .setText(m_animal.getGasObjTypeName(slot) + m_animal.getGasAttriTypeName(slot));
        label(format("Area_Role%dAdd", slot)).setText(format("+%d", m_animal.getGasAddValue(slot)));
    }

    showValue("Area_SkillName", m_animal.getSkillName(), TextColor::Gold);
    showValue("yssx1_jndj", m_animal.getDataParam(AnimalColumn::SkillLevel), TextColor::Blue);
    showValue("yssx1_zhxq", m_animal.getSkillGanwuDataParam(), TextColor::Blue);
    label("Area_SkillDisc").setText(m_animal.getSkillDisc());

    showValue("Area_MatrixName", m_animal.getMatrixStrParam(AnimalArrayColumn::ArrayName), TextColor::Gold);
    showValue("yssx1_zfdj", m_animal.getDataParam(AnimalColumn::MatrixLevel), TextColor::Blue);
    showValue("yssx1_chxq", m_animal.matrixPrice(), TextColor::Blue);
}

void ys_Scene::initMatrix() {
    widget("ImageView_MatrixGrey").setVisible(false);
    for (unsigned row = 1; row <= kMatrixPositions; ++row) {
        for (const std::string stem : {"Label_Role_Pos", "Label_MatrixProperty", "Label_MatrixAdd"}) {
            label(stem + std::to_string(row)).setColor(TextColor::Peach);
        }
    }
}

void ys_Scene::loadMatrix() {
    const unsigned position = m_animal.getDataParam(AnimalColumn::MatrixPos);
    const bool suitsLead = position == getPartnersDataParm(PartnerRecordeColumn::RolePos);
    widget("ImageView_mfz").setVisible(!suitsLead);
    // A position beyond the matrix has no row to start from, so the rows keep their texts. The
    // mismatch image has been set by then.
    if (position >= kMatrixPositions) return;

    for (int slot = 1; slot <= kAnimalBonusSlots; ++slot) {
        // Positions count from 0 and rows from 1, and the slots wrap round past the last row. If
        // there were 5 positions, position 4 would put slot 1 on row 5 and slot 2 on row 1.
        const int row = (position + slot - 1) % kMatrixPositions + 1;
        Label& lead = label(format("Label_Role_Pos%d", row));
        Label& property = label(format("Label_MatrixProperty%d", row));
        Label& bonus = label(format("Label_MatrixAdd%d", row));
        // The first slot falls on the row of the beast's own position, the one row whose lead
        // label is shown.
        lead.setVisible(slot == 1);
        property.setText(m_animal.getMatrixAttriTypeName(slot));
        bonus.setText(format("+%d", m_animal.getMatrixAddValue(slot)));
        for (Label* part : {&lead, &property, &bonus}) part->setColor(suitsLead ? TextColor::Peach : TextColor::White);
    }
}

void ys_Scene::showModel() {
    if (m_model) m_model->remove();
    Armature& figure = KelUtilities::createArmatureTo(widget("PanelProperty"), KelUtilities::autoPoint(kModelPlace));
    KelUtilities::autoScale(figure);
    KelUtilities::initArmatureFiles(figure, m_animal.getInfoStrParam(AnimalInfoColumn::Model));
    // The figure's parent is kept rather than the figure, so that the next call removes the node
    // around it as well.
    m_model = figure.parent();
}

void ys_Scene::showValue(const char* name, const std::string& text, Color color) {
    label(name).setText(text);
    label(name).setColor(color);
}

void ys_Scene::showValue(const char* name, unsigned number, Color color) {
    showValue(name, std::to_string(number), color);
}

void ys_Scene::ys_delButtonRelease() {
    // The last beast is refused before anything is asked or sent.
    if (m_roster.getAnimalNum() == 1) return ShowExcepMessage("不能丢弃最后一个神兽！");
    dlgDoOrCancel("丢弃神兽将无法找回，是否确定要丢弃这个神兽！")->addOkReleaseEvent({this, &ys_Scene::delAnimalCB});
}

void ys_Scene::delAnimalCB() {
    getData({DelAnimal, m_animal.id()});
}

void ys_Scene::onAnimalDeleted(const ResponseData& reply) {
    // The id of m_animal is still needed to delete the record, so it is emptied only after that.
    // The reload then selects the first of the remaining beasts, which sets m_animal again.
    putJsonRecToDataset(reply.getParamData(1), animals_uInstance());
    animal_uInstance()->delRecordById(m_animal.id());
    m_animal = RoleAnimal{};
    refreshAnimalList();
    ShowOkMessage("成功丢弃神兽！");
}

// Callers change the record first, as this redraws the page from it.
void ys_Scene::onAnimalChanged(const char* message) {
    refreshAnimalPropertyUI();
    ShowOkMessage(message);
}
