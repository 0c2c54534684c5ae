// The role screen's eight slots, the bag's pieces for the chosen one, and the panel that describes a piece.

#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/RoleFeedback.h"
#include "client/Classes/Scenes/Role/RolePropertyScene.h"
#include "client/Classes/Utilities/PanelTables.h"
#include "client/Classes/Widgets/EquipDetail.h"
#include "client/KelData/KelUtilities/CConverString.h"

using namespace engine;
using namespace TextColor;

namespace {

// This is also the number of slots in a column: order / 4 picks the column and order % 4 the place
// in it. Order 6 is the third cell of the right column.
constexpr int kCellsInView = 4;
constexpr int kListZ = 12;
constexpr int kMarkZ = 2;
constexpr float kGap = 8;
constexpr Vec2 kMarkPosition{87, 23};

struct SlotColumn {
    const char* name;
    /// The view that keeps the place in the layout.
    const char* placeholder;
    Rect area;
};
constexpr SlotColumn kSlotColumns[] = {{"LeftSlots", "ScrollView2", {{29, 150}, {110, 464}}},
                                       {"RightSlots", "ScrollView3", {{502, 150}, {110, 464}}}};
constexpr Rect kBagArea{{90, 22}, {464, 110}};

constexpr ImageData kImages[] = {
    {{305, 185}, 1, "", "bg_hx.png"},
    {{194, 160}, 1, "ImageViewEquipMosaic1", "zbtp_fy.png"},
    {{194, 120}, 1, "ImageViewEquipMosaic2", "zbtp_wdk.png"},
    {{194, 80}, 1, "ImageViewEquipMosaic3", "zbtp_wxq.png"},
};
// Both buttons occupy the same spot; showEquipDetail makes one of them visible, depending on
// whether the piece is worn.
constexpr ButtonData kButtons[] = {
    {{516, 23}, 1, "ButtonLoad", "zjzb_zb.png", "zjzb_zb_p.png"},
    {{516, 23}, 2, "ButtonUnLoad", "zjzb_xx.png", "zjzb_xx_p.png"},
};
// The price caption is one text with a gap in it, and LabelEquipPrice lies at the same height to
// fill that gap.
constexpr LabelData kLabels[] = {
    {{96, 120}, Mint, 1, "", "镶嵌属性"},
    {{214, 160}, Mint, 1, "LabelEquipMosaicCaption1"},
    {{214, 120}, Mint, 1, "LabelEquipMosaicCaption2"},
    {{214, 80}, Mint, 1, "LabelEquipMosaicCaption3"},
    {{407, 160}, Mint, 1, "LabelEquipMosaicCaption1_2"},
    {{407, 120}, Mint, 1, "LabelEquipMosaicCaption2_2"},
    {{407, 80}, Mint, 1, "LabelEquipMosaicCaption3_2"},
    {{209, 31}, Peach, 1, "", "卖价：              银两"},
    {{219, 31}, Peach, 2, "LabelEquipPrice"},
};

BgDataManager& dress() {
    return *BgDataManager::instanceRoleDressData();
}

// The mark is created on first use and found by its name afterwards, so later calls only switch
// its visibility. Position and window scaling are therefore applied once and do not add up on
// repeated calls.
void showMark(EquipCell& cell, const char* name, const char* picture, bool visible) {
    Widget* mark = cell.find(name);
    if (!mark) {
        mark = &cell.addChild(make<ImageView>(picture), kMarkZ);
        mark->setName(name);
        mark->setPosition(kMarkPosition);
        adaptToWindow(*mark);
    }
    mark->setVisible(visible);
}

void setUpgradeFlagVisible(EquipCell& cell, bool visible) {
    showMark(cell, "upgrade_flag_img", "zjm_gongnengsj.png", visible);
}

void setCellPlusVisible(EquipCell& cell, bool visible) {
    showMark(cell, "plus_img", "zjzb_plus.png", visible);
}

// The old piece is taken out before the new one goes in. A null piece empties the slot, and the
// plus mark then shows that something can be worn there.
void fillSlot(EquipCell& slot, BgData* piece) {
    slot.removeData();
    slot.addData(piece);
    setCellPlusVisible(slot, piece == nullptr);
}

unsigned combatOf(const BgData* piece) {
    // An empty slot counts as 0, so a bag piece with any positive combat value is marked as an
    // upgrade for it.
    return piece ? getEquipmentCombat(piece->externId, false) : 0;
}

}  // namespace

void RolePropertyScene::createRoleEquipList() {
    // Called both while the screen is built and after equipment replies: it leaves existing slots
    // alone and waits until the role has a row of worn equipment.
    if (m_slotLists.front() || !rowAt<EquipmentDressColumn>(getRoleID())) return;

    for (std::size_t side = 0; side < m_slotLists.size(); ++side) {
        widget(kSlotColumns[side].placeholder).setVisible(false);
        auto& view =
            UIExtScrollView::addTo(panel("PanelProperty"), kSlotColumns[side].area, ScrollDirection::Vertical, kListZ);
        view.setName(kSlotColumns[side].name);
        m_slotLists[side] = ListControl::create(view, {.gap = {kGap, kGap}});
        m_slotLists[side]->addCellReleaseEvent({this, &RolePropertyScene::onRoleEquipListRelease});
    }
    for (const EquipSite site : kEquipSites) {
        const auto slot = EquipCell::create(equipSiteFrame(site));
        const int externId = wornEquipment(getRoleID(), site);
        const int order = static_cast<int>(equipOrderOf(site));
        // The id does three jobs later: it selects the bag's pieces for the slot, finds the slot's
        // column, and is the offset from Site1 in the row of worn equipment.
        slot->setId(order);
        fillSlot(*slot, externId > 0 ? dress().getBgDataById(externId) : nullptr);
        // Cells are appended, while chosenSlot looks them up by order % 4, so kEquipSites has to
        // deliver the orders of a column in ascending sequence.
        m_slotLists[order / kCellsInView]->addItemCell(slot);
    }
}

void RolePropertyScene::createEquipList() {
    widget("ScrollView1").setVisible(false);
    auto& view = UIExtScrollView::addTo(panel("PanelProperty"), kBagArea, ScrollDirection::Horizontal, kListZ);
    view.setName("BagPieces");
    m_bagList = ListControl::create(view, {.gap = {kGap, 0}, .order = E_LISTCONTROL_DIR::ColumnsFirst});
    m_bagList->addCellReleaseEvent({this, &RolePropertyScene::onEquipListRelease});
    button("ButtonLeft").onRelease({m_bagList.get(), &ListControl::scrollCellLeft});
    button("ButtonRight").onRelease({m_bagList.get(), &ListControl::scrollCellRight});
    // No slot is chosen yet, so the list starts with four blank cells.
    padEquipList();
}

void RolePropertyScene::createEquipDetail() {
    // The panel has to exist before the next lines, which look up its buttons by name.
    EquipDetail::createPanel(panel("PanelProperty"), {.images = kImages, .buttons = kButtons, .labels = kLabels});
    button("ButtonLoad").onRelease({this, &RolePropertyScene::onButtonLoadRelease});
    button("ButtonUnLoad").onRelease({this, &RolePropertyScene::onButtonUnLoadRelease});
}

void RolePropertyScene::refreshEquipList(EEQUIPORDER order, unsigned wornCombat) {
    m_bagList->clearAllWidget();
    // The order given here stays behind as the bag's sort type, and chosenSlot reads it back to
    // learn which slot the list is for.
    bag().sortEquipData(order);
    for (const Ref<BgData>& piece : bag().equipmentCells()) {
        const auto cell = EquipCell::create();
        cell->addData(piece);
        // Only a strictly better piece is flagged: against a worn 120, a 150 gets the mark and
        // another 120 does not.
        setUpgradeFlagVisible(*cell, wornCombat < combatOf(piece.get()));
        m_bagList->addItemCell(cell);
    }
    padEquipList();
}

void RolePropertyScene::padEquipList() {
    // A single piece is followed by three blanks; four or more get none. Blanks cannot be
    // selected, so the handlers that use the bag's selection find a cell with a piece.
    while (m_bagList->getListSize() < kCellsInView) {
        const auto cell = EquipCell::create();
        cell->setSelectable(false);
        m_bagList->addItemCell(cell);
    }
}

void RolePropertyScene::showEquipDetail(bool worn, const EquipCell& cell) {
    const BgData* piece = cell.item();
    // With an empty slot the description is hidden and nothing else is touched, because the lines
    // below all need a piece.
    widget("PanelEquipDetail").setVisible(piece != nullptr);
    if (!piece) return;

    widget("Panelshuxing").setVisible(false);
    button("ButtonLoad").setVisible(!worn);
    button("ButtonUnLoad").setVisible(worn);
    EquipDetail::show(panel("PanelEquipDetail"), cell);
    label("LabelEquipBaseCap1").setText(EquipDetail::baseAttributeName(*piece));
    label("LabelEquipBase2").setText(CConverString::rateConverPerCent(getMeridiansAddPercent(piece->externId)) + " %");
}

void RolePropertyScene::onRoleEquipListRelease(ListControl& list) {
    // The two columns are separate lists, so the other one has to be cleared to leave a single
    // slot selected. The clicked list keeps its selection, which is read next.
    unselectSlots(&list);
    const EquipCell& slot = *EquipCell::selectedIn(list);
    refreshEquipList(EEQUIPORDER{slot.id()}, combatOf(slot.item()));
    showEquipDetail(true, slot);
    doNewBieGuideAStep(false, GuideStep::SelectEquipment);
}

void RolePropertyScene::onEquipListRelease() {
    // The slots lose their highlight but the bag keeps its sort type, so the slot that the piece
    // is meant for is still known.
    unselectSlots();
    showEquipDetail(false, *EquipCell::selectedIn(*m_bagList));
    doNewBieGuideAStep(false, GuideStep::WearEquipment);
}

void RolePropertyScene::onFullImgRelease() {
    widget("PanelEquipDetail").setVisible(false);
    widget("Panelshuxing").setVisible(true);
    unselectSlots();
    m_bagList->unSelect();
    loadPropertyDetail();
}

void RolePropertyScene::onButtonLoadRelease() {
    // Only the request is sent here; loadEquip moves the piece when the reply arrives.
    if (const EquipCell* cell = EquipCell::selectedIn(*m_bagList)) getData({InRoleEqeuip, cell->item()->externId});
}

void RolePropertyScene::onButtonUnLoadRelease() {
    // The slot comes from the bag's sort type rather than from a highlight, and an empty slot
    // sends nothing.
    if (const EquipCell* slot = chosenSlot(); slot && slot->item()) getData({OutRoleEqeuip, slot->item()->externId});
}

void RolePropertyScene::loadEquip() {
    if (const EquipCell* cell = EquipCell::selectedIn(*m_bagList)) changeEquipment(cell->item());
}

void RolePropertyScene::UnLoadEquip() {
    changeEquipment(nullptr);
    // The description still shows the piece just taken off, so the view returns to the attributes.
    onFullImgRelease();
}

void RolePropertyScene::changeEquipment(const Ref<BgData>& piece) {
    EquipCell* slot = chosenSlot();
    if (!slot) return;

    // The local reference keeps the old piece alive between leaving the worn set and entering the
    // bag.
    if (const Ref<BgData> old = slot->item()) {
        dress().delBgData(old.get());
        bag().addBgDataDynamic(old);
    }
    if (piece) {
        bag().delBgData(piece.get());
        dress().addBgDataDynamic(piece);
    }
    fillSlot(*slot, piece.get());

    // The attributes are combined once before the row is written and once after, and the player is
    // shown the difference; building both on the same side of the write would show no change.
    const CRoleCombAttri before{getRoleID()};
    // Slot id 2 writes the column Site1 + 2. A 0 marks the slot as empty, which
    // createRoleEquipList reads back the same way.
    rowAt<EquipmentDressColumn>(getRoleID()).set(EquipmentDressColumn::Site1 + slot->id(), piece ? piece->externId : 0);
    showRoleAttriInc(CRoleCombAttri{getRoleID()}, before);

    // Choosing a bag piece had removed the slot's highlight, so it is selected again.
    m_slotLists[slot->id() / kCellsInView]->selectItemCell(*slot);
}

void RolePropertyScene::unselectSlots(const ListControl* except) {
    for (const Ref<ListControl>& list : m_slotLists) {
        // The lists are null until the worn equipment is known, and this can be called before
        // that.
        if (list && list.get() != except) list->unSelect();
    }
}

EquipCell* RolePropertyScene::chosenSlot() const {
    // Null means that no slot was chosen or that the slots do not exist yet, so callers have to
    // test the result.
    if (bag().getSortType() == EEQUIPORDER::None || !m_slotLists.front()) return nullptr;
    const int order = static_cast<int>(bag().getSortType());
    return EquipCell::at(*m_slotLists[order / kCellsInView], order % kCellsInView);
}
