/*
 * Builds the partner roster screen and keeps it in step with the local partner tables. Init binds
 * the buttons and fills the list, whose first cell is selected at once; after that, a partner
 * becomes current through selectCell. The buttons, the attribute labels and the model all go by
 * m_currPartnerID, and while it is 0 the partner actions do nothing. A dismissal runs from a
 * confirmation to a request, and the partner's rows are removed and the list reloaded when the
 * reply has been accepted and its record stored.
 */
#include "client/Classes/Scenes/Partners/xlsx_Scene.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Partners/CellPartner.h"
#include "client/Classes/Scenes/Partners/PartnerConsolidationScene.h"
#include "client/Classes/Scenes/Skills/PartnerSkill.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

using Mode = PartnerConsolidationScene::Mode;

struct Cultivation {
    const char* button;
    Mode mode;
    int level;
};

// Each row ties a button to the mode it opens and the role level that reveals it. At level 25 the
// buttons for 24 and 14 show, while the one for 29 stays hidden.
constexpr Cultivation kCultivations[] = {
    {"xlsx_tszz", Mode::Talent, 29}, {"xlsx_jxxp", Mode::Astrolabe, 24}, {"xlsx_tsdw", Mode::Dan, 14}};
constexpr int kSkillsLevel = 26;

/// In the order of `kFightAttributes`.
constexpr const char* kAttributeLabels[] = {"xl_hp",        "xl_outattack", "xl_inattack", "xl_outdef",  "xl_indef",
                                            "xl_mingzhong", "xl_evade",     "xl_crit",     "xl_renxing", "xl_sudu",
                                            "xl_pengjia",   "xl_xiejing",   "xl_antihurt", "xl_ziliao",  "xl_huayuan"};

constexpr Rect kListArea{{61, 50}, {160, 520}};
constexpr int kListZ = 10;
constexpr int kModelZ = 18;
/// Mirrored, to face the attributes.
constexpr Vec2 kModelScale{-2, 2};
constexpr Vec2 kModelFeet{0, -125};

/// Those in war come first.
std::vector<int> listedPartners() {
    std::vector<int> ids = getInwarPartnerIds();
    // Ids already taken from the war list are skipped, so a partner is not listed twice: {7, 3} in
    // war and {3, 5, 7} in all give {7, 3, 5}.
    for (const int id : getPartnerIds()) {
        if (std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    return ids;
}

}  // namespace

xlsx_Scene::xlsx_Scene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {}

void xlsx_Scene::childCreator() {
    initSysPartnerData();
    Init();
}

void xlsx_Scene::onEnter() {
    // The partner's values may have changed while another scene was running, so they are read
    // again. Before a first selection there is no partner to read.
    if (m_currPartnerID != 0) refreshPartnerPropertyUI();
    BaseScene::onEnter();
}

void xlsx_Scene::Init() {
    button("xl_xlsx").onRelease([this](Widget& tab) { PanelsDisplay(tab, true, false, false); });
    bindFromLevel("xl_xljn", kSkillsLevel, {this, &xlsx_Scene::xlsx_xljnButtonRelease});
    button("Button_DelPartner").onRelease({this, &xlsx_Scene::askToDismiss});
    for (const Cultivation& cultivation : kCultivations) {
        // The mode is copied into the listener, but the partner is read when the button is
        // pressed, so the scene opens for whoever is selected at that moment.
        bindFromLevel(cultivation.button, cultivation.level, [this, mode = cultivation.mode] {
            make<PartnerConsolidationScene>("PartnerConsolidation.json", mode, m_currPartnerID)->runThisScene();
        });
    }
    button("xljn_bdjn").onRelease([this] { showSkillKind(true); });
    button("xljn_zdjn").onRelease([this] { showSkillKind(false); });
    widget("xlsx_zm").setVisible(false);
    widget("xlsx_qsx").setVisible(false);

    createPartnerList();
    removeLoadingLayer();
    doNewBieGuideAStep(false, GuideStep::OpenRoleForEquipment);
}

// Visibility is decided once, when the screen is built. The wrapper drops presses while no partner
// is selected, so a listener passed in here may rely on m_currPartnerID being non-zero.
void xlsx_Scene::bindFromLevel(const char* name, int level, Widget::Listener listener) {
    button(name).setVisible(getRoleLevel() >= level);
    button(name).onRelease([this, listener](Widget& sender) {
        if (m_currPartnerID != 0) listener(sender);
    });
}

// Marks and panels are looked up from the tab's parent, so they have to lie below that widget. A
// tab's mark and panel switch together; passing a single true flag leaves one tab open.
void xlsx_Scene::PanelsDisplay(const Widget& tab, bool attributes, bool treasures, bool skills) {
    const auto show = [&parent = *tab.parentWidget()](const char* mark, const char* panel, bool shown) {
        parent.widget(mark).setVisible(shown);
        parent.widget(panel).setVisible(shown);
    };
    show("xl_xlsx_zz", "Panel01", attributes);
    show("xl_xlbw_zz", "Panel02", treasures);
    show("xl_xljn_zz", "Panel03", skills);
}

void xlsx_Scene::showSkillKind(bool passive) {
    widget("xljn_bdjn_zz").setVisible(passive);
    widget("xljn_zdjn_zz").setVisible(!passive);
}

void xlsx_Scene::createPartnerList() {
    // Without partner rows m_partnerList stays null, which is why onProcessNetworkData tests it
    // before handling a dismissal.
    if (std::ranges::empty(rowsOf<PartnerColumn>())) return;

    auto& view = UIExtScrollView::addTo(widget("xl"), kListArea, ScrollDirection::Vertical, kListZ);
    m_partnerList = ListControl::create(view, {.cell = CellPartner::kSize});
    button("xl_xsf").onRelease({m_partnerList.get(), &ListControl::scrollCellUp});
    button("xl_xxf").onRelease({m_partnerList.get(), &ListControl::scrollCellDown});
    loadPartnerList();
}

void xlsx_Scene::loadPartnerList() {
    for (const int id : listedPartners()) {
        const auto cell = make<CellPartner>(id);
        adaptToWindow(*cell);
        m_partnerList->addWidget(cell);
        // The cell is captured by plain reference because its own portrait holds this listener; a
        // counted reference would make the cell keep itself alive.
        cell->portrait().onRelease([this, &cell = *cell] { selectCell(cell); });
        // The size is 1 just after the first cell went in, so the first partner listed, one in war
        // if there is any, becomes the selection.
        if (m_partnerList->getListSize() == 1) selectCell(*cell);
    }
}

void xlsx_Scene::refreshPartnerList() {
    // The selected cell is about to go. loadPartnerList sets the id again if a partner is left;
    // otherwise it stays 0 and the actions are blocked.
    m_currPartnerID = 0;
    m_partnerList->clearAllWidget();
    loadPartnerList();
}

void xlsx_Scene::selectCell(CellPartner& cell) {
    m_partnerList->selectWidget(&cell);
    m_currPartnerID = cell.tag();
    KEL_LOG("currPartnerID :%d", m_currPartnerID);

    // The old position is asked for after selectWidget has moved the selection. The previous cell
    // is unmarked before the new one is marked, so choosing the same cell twice still leaves it
    // marked.
    auto* previous = dynamic_cast<CellPartner*>(m_partnerList->getWidgetByPos(m_partnerList->getOldSelectPos()));
    if (previous) previous->setSelected(false);
    cell.setSelected(true);
    refreshPartnerPropertyUI();
}

// The level and the realm name are the role's, not the partner's. The star line sets the level
// worked out from the partner's total score against the role's limit: 3 under a limit of 5 reads
// "3星/5星".
void xlsx_Scene::refreshPartnerPropertyUI() {
    const CRolePartner partner{m_currPartnerID};
    label("xl_lv").setText(getRoleLevel());
    label("xl_fight_power").setText(getPartnerCombat(getRoleID(), partner.id()));
    label("xl_job_id").setText(getPartnerJobName(partner.getDataParam(PartnerColumn::PartnerId)));
    label("xl_quality").setText(getPartnerQualityFromExternalID(partner.id()));
    label("xl_quality").setColor(getPartnerQualityColorFromExternalID(partner.id()));
    label("xl_quality_num").setText(partner.getDataParam(PartnerColumn::Talent));
    label("xl_jingjie").setText(getRoleTaoismName());
    label("xl_duanwei")
        .setText(
            format("%d星/%d星", getLevel(partner.getTotalScore()), getRoleTaoismParam(TaoismInfoColumn::StarsLimit)));
    widget("xlsx_qsxcz").setVisible(partner.isInWar());
    showModel(partner.getPartnerModel());
    loadPartnerProperty();
}

void xlsx_Scene::loadPartnerProperty() {
    const CPartnerBeginCombAttri attributes{getRoleID(), m_currPartnerID};
    // Label and attribute share an index, so kAttributeLabels needs an entry for each of
    // kFightAttributes.
    for (std::size_t index = 0; index < kFightAttributes.size(); ++index) {
        label(kAttributeLabels[index]).setText(attributes.getAttriData(kFightAttributes[index]));
    }
}

void xlsx_Scene::showModel(const std::string& model) {
    if (m_modelHolder) m_modelHolder->remove();
    Armature& figure = KelUtilities::createArmatureTo(widget("Panel01"), widget("xlsx_qsx").position());
    // The figure's parent is kept rather than the figure, so that the next call removes both
    // together. The widget xlsx_qsx, hidden in Init, only lends its position.
    m_modelHolder = Ref<Node>{figure.parent()};
    m_modelHolder->setZ(kModelZ);
    KelUtilities::initArmatureFiles(figure, model);
    // Window factors of 1.5 turn {-2, 2} into {-3, 3}; the negative x has to survive the scaling
    // to keep the figure mirrored.
    figure.setScale(kModelScale * windowFactors());
    figure.setPosition(KelUtilities::autoPoint(kModelFeet));
}

void xlsx_Scene::xlsx_xljnButtonRelease() {
    make<PartnerSkill>("PartnerSkill_1.json", m_currPartnerID)->runThisScene();
}

// Nothing is sent from here: the last partner is refused outright, and for others the request
// waits until the player confirms.
void xlsx_Scene::askToDismiss() {
    if (m_currPartnerID == 0) return;
    if (getPartnerNum() == 1) return ShowExcepMessage("不能丢弃最后一个门客！");

    dlgDoOrCancel("丢弃门客将无法找回，是否确定要丢弃这个门客！")->addOkReleaseEvent({this, &xlsx_Scene::dismiss});
}

void xlsx_Scene::dismiss() {
    getData({DelPartner, m_currPartnerID});
}

void xlsx_Scene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;
    if (reply.code() == DelPartner && m_partnerList) onPartnerDismissed(reply);
}

void xlsx_Scene::onPartnerDismissed(const ResponseData& reply) {
    // If the returned record cannot be stored, nothing is deleted and the list stays. The rows
    // have to go before refreshPartnerList, which resets m_currPartnerID and lists whatever ids
    // remain.
    if (!putJsonRecToDataset(reply.getParamData(1), Partner_RecordInstacne())) return;
    Partner_UInstacne()->delRecordById(m_currPartnerID);
    Partner_Skills_uInstance()->delRecordById(m_currPartnerID);
    refreshPartnerList();
    ShowOkMessage("成功丢弃门客！");
}
