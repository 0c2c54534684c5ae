/*
 * Runs a three-tab workshop that sets gems into worn equipment, splits spare pieces into iron and
 * reinforces worn pieces. Taps only send requests through getData; the bag, the equipment rows and
 * the role's money change when onProcessNetworkData hands an accepted reply to its handler. The
 * handlers write the bag and the rows before they redraw, because the widgets are filled from
 * those two stores. Opening a tab fills its lists anew, so what one tab changed shows up in the
 * next.
 */
#include "client/Classes/Scenes/Workshop/CRoleEquipInLayScene.h"

#include <algorithm>

#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Workshop/Workbench.h"
#include "client/Classes/Widgets/EquipCell.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace Workbench;

namespace {

// Indexed by Tab, so the order must follow that enum.
constexpr const char* kTabs[] = {"Buttondakongxiangqian", "Button_biaoti_fenjie", "Button_biaoti_jiagu"};
constexpr int kAllTabsLevel = 34;

constexpr Size kGemListSize{685, 225};
constexpr Size kSlotListSize{570, 110};
constexpr Size kChosenListSize{570, 225};

// Each hole opened uses up one of these.
constexpr int kDrill = 20500;
constexpr int kGemSlots = 5;
constexpr int kGemCells = 12;
// Silver taken off for setting a gem in, and again for taking one out.
constexpr int kGemFee = 10000;
constexpr int kMostChosen = 10;
/// The iron that splitting yields and reinforcing takes comes in five qualities, from this one on.
constexpr int kLowestIronQuality = 3;
constexpr int kIronQualities = 5;
// Divisor that turns a stored rate into whole percents; a fraction of a percent is dropped.
constexpr int kRatePerPercent = kRateUnit / 100;

// Adds a cell for every rack place, worn or not, so the position in the list keeps matching the
// place on the rack. A cell gets an id only when a piece is worn there, and the handlers take a
// selected id of 0 to mean no piece.
void showWornEquipment(ListControl& list) {
    list.clearAllWidget();
    for (int slot = 1; slot <= kRackCells; ++slot) {
        const Ref<EquipCell> cell = EquipCell::create(getEquipImgBySite(slot));
        if (const int piece = wornEquipment(getRoleID(), changeUIIndexToData(slot))) {
            cell->addData(BgDataManager::instanceRoleDressData()->getBgDataById(piece));
            cell->setId(piece);
        }
        list.addItemCell(cell);
    }
}

// A gem of 0 means the hole is open but empty: the cell then gets no id, and onGemSlotTapped
// ignores it.
Ref<EquipCell> createOpenSlot(int gem) {
    Ref<EquipCell> cell = EquipCell::create();
    cell->setSelectImage("");
    if (gem == 0) return cell;

    cell->addData(CBgDataMap::instance()->getDataById(gem));
    cell->countLabel().setVisible(false);
    cell->setId(gem);
    return cell;
}

// Takes no touches, so a hole that is not open yet cannot start a removal.
Ref<EquipCell> createLockedSlot() {
    Ref<EquipCell> cell = EquipCell::create();
    cell->setCellImage("gzsd.png");
    cell->touchTarget().setTouchable(false);
    return cell;
}

/// The hole that a reply names, if there is such a one.
std::optional<EquipmentColumn> holeOf(const ResponseData& reply) {
    const int slot = reply.number(2);
    // The slot counts from 0 and is added to the Inlay1 column, so slot 2 means the third hole.
    // The range check comes first because -1 or 5 would lead to a column that is no hole at all.
    if (slot < 0 || slot >= kGemSlots || !rowAt<EquipmentColumn>(reply.number(1))) return std::nullopt;
    return EquipmentColumn::Inlay1 + slot;
}

}  // namespace

// The lists must exist before the reset calls, which fill them.
CRoleEquipInLayScene::CRoleEquipInLayScene(std::string layout) : BaseScene{std::move(layout)} {
    createLists();
    resetInlayTab();
    resetSplitLists();
    resetReinforceTab();
    m_inlayPieces->selectItemCell(0);

    for (const Tab tab : {kInlayTab, kSplitTab, kReinforceTab}) {
        button(kTabs[tab]).onRelease([this, tab](Widget&) { openTab(tab); });
        // Below this level only the inlay tab can be reached.
        button(kTabs[tab]).setVisible(tab == kInlayTab || getRoleLevel() >= kAllTabsLevel);
    }
    button(kTabs[kInlayTab]).setPressedLook(true);
    button("Buttondakong").onRelease([this](Widget&) { getData({MsgEquipOpenLay, m_inlayPieces->selectedId()}); });
    button("Button_fenjie").onRelease({this, &CRoleEquipInLayScene::splitChosen});
    button("Button_jiagu_click").onRelease({this, &CRoleEquipInLayScene::reinforce});
}

void CRoleEquipInLayScene::createLists() {
    using enum ScrollDirection;
    using Screen = CRoleEquipInLayScene;
    m_inlayPieces = createGrid(widget("Panel_bagedaojukuang"), kRackSize, Vertical, {this, &Screen::showInlayPiece});
    m_gems = createGrid(widget("Panelxiangqiandaojukuang"), kGemListSize, Horizontal, {this, &Screen::onGemTapped},
                        E_LISTCONTROL_DIR::ColumnsFirst);
    m_gemSlots =
        createGrid(widget("Paneldakongdaojukuang"), kSlotListSize, Horizontal, {this, &Screen::onGemSlotTapped});
    m_candidates =
        createGrid(widget("Panel_fenjie_baoguoge_1"), kRackSize, Vertical, {this, &Screen::onCandidateTapped});
    // Several candidates stay marked at once, one for each piece taken into m_chosen.
    m_candidates->setMultySelect(true);
    m_chosenList =
        createGrid(widget("Panel_fenjie_baoguoge_2"), kChosenListSize, Horizontal, {this, &Screen::onChosenTapped});
    m_reinforcePieces =
        createGrid(widget("Panel_jiagu_baoguoge"), kRackSize, Vertical, {this, &Screen::showEquipJiaGuInfo});
}

// Refills the opened tab from the current data instead of keeping its old cells. For the split tab
// this also empties the choice made there.
void CRoleEquipInLayScene::openTab(Tab tab) {
    slideToTab(*this, kTabs, tab);
    widget("ImageView_zz").setPosition(widget(kTabs[tab]).position());
    switch (tab) {
        case kInlayTab: return resetInlayTab();
        case kSplitTab: return resetSplitLists();
        case kReinforceTab: return resetReinforceTab();
    }
}

void CRoleEquipInLayScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A refused reply stops here, so the handlers below never book its costs or gains.
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case MsgEquipOpenLay: return onHoleOpened(reply);
        case MsgEquipInLay: return onGemInlaid(reply);
        case MsgEquipOutLay: return onGemRemoved(reply);
        case MsgEquipSplit: return onPiecesSplit(reply);
        case MsgEquipCuiLian: return onPieceReinforced(reply);
        default: return;
    }
}

// Holes and gems

void CRoleEquipInLayScene::resetInlayTab() {
    showWornEquipment(*m_inlayPieces);
    showInlayPiece();
}

// Redraws all that depends on the selected piece. It serves both as the tap handler of the list
// and as the last look at the data after a hole or gem reply, so such a reply needs no redraw of
// its own.
void CRoleEquipInLayScene::showInlayPiece() {
    showItem(widget("ImageView_itemcase2"), {.itemId = itemOfPiece(m_inlayPieces->selectedId()), .count = 1});
    label("Labelyongyoushu").setText(bag().getItemNum(kDrill));
    if (EquipCell* cell = EquipCell::selectedIn(*m_inlayPieces)) cell->setEquipInlayVisible();
    showGemSlots();
    showFittingGems();
}

void CRoleEquipInLayScene::showGemSlots() {
    const auto piece = rowAt<EquipmentColumn>(m_inlayPieces->selectedId());
    m_gemSlots->clearAllWidget();
    for (int slot = 0; slot < kGemSlots; ++slot) {
        // InlayOpen is a count, and holes open from the left: with 2, slots 0 and 1 are open and
        // slots 2 to 4 are locked.
        const bool open = slot < piece.as<int>(EquipmentColumn::InlayOpen);
        m_gemSlots->addItemCell(open ? createOpenSlot(piece.number(EquipmentColumn::Inlay1 + slot))
                                     : createLockedSlot());
    }
}

void CRoleEquipInLayScene::showFittingGems() {
    const int item = itemOfPiece(m_inlayPieces->selectedId());
    const int site = item != 0 ? itemGetDataParam(item, ItemsInfoColumn::SubType) : 0;
    BgDataManager::Cells gems = bagEntries(ItemType::Gem);
    // A gem stays when either of its two values equals the sub type of the selected piece. For sub
    // type 4, a gem with 2 and 4 stays and one with 2 and 3 goes.
    std::erase_if(gems, [&](const Ref<BgData>& gem) {
        const itemExpend fits = itemExpendOf(gem->itemId);
        return fits.values[0] != site && fits.values[1] != site;
    });
    fillGrid(*m_gems, gems, kGemCells);
}

void CRoleEquipInLayScene::onGemTapped() {
    const int piece = m_inlayPieces->selectedId();
    // Kept because onGemInlaid takes the gem from here; it reads only the piece and the hole from
    // the reply.
    m_selectedGem = m_gems->selectedId();
    if (piece != 0 && m_selectedGem != 0) getData({MsgEquipInLay, piece, m_selectedGem});
}

void CRoleEquipInLayScene::onGemSlotTapped() {
    // The request names the hole by its position and not by its gem, which keeps two holes with
    // equal gems apart.
    if (m_gemSlots->selectedId() != 0)
        getData({MsgEquipOutLay, m_inlayPieces->selectedId(), m_gemSlots->getSelectPos()});
}

void CRoleEquipInLayScene::onHoleOpened(const ResponseData& reply) {
    // The reply carries the new number of open holes, not an increase. It is clamped to the holes
    // that can be drawn, so 7 is stored as 5.
    rowAt<EquipmentColumn>(reply.number(1)).set(EquipmentColumn::InlayOpen, std::clamp(reply.number(2), 0, kGemSlots));
    bag().reduceItemNum(kDrill, 1);
    showInlayPiece();
}

void CRoleEquipInLayScene::onGemInlaid(const ResponseData& reply) {
    const auto hole = holeOf(reply);
    if (!hole) return;

    bag().reduceItemNum(m_selectedGem, 1);
    rowAt<EquipmentColumn>(reply.number(1)).set(*hole, m_selectedGem);
    showInlayPiece();
    reduceRoleMoney(getRoleID(), EMONEY::Silver, kGemFee);
}

void CRoleEquipInLayScene::onGemRemoved(const ResponseData& reply) {
    const auto hole = holeOf(reply);
    const auto piece = rowAt<EquipmentColumn>(reply.number(1));
    // An empty hole ends the handler, so a repeated reply neither returns a second gem nor takes
    // the fee again.
    if (!hole || piece.number(*hole) == 0) return;

    // The gem's id is known only from the row, so it must go back into the bag before the hole is
    // set to 0.
    bag().addItems(piece.number(*hole), 1);
    piece.set(*hole, 0);
    showInlayPiece();
    reduceRoleMoney(getRoleID(), EMONEY::Silver, kGemFee);
}

// Splitting

void CRoleEquipInLayScene::resetSplitLists() {
    m_chosen.clear();
    fillGrid(*m_candidates, bagEntries(ItemType::Equipment), kRackCells);
    showChosen();
}

void CRoleEquipInLayScene::showChosen() {
    fillGrid(*m_chosenList, m_chosen, kMostChosen);
    showEquipSplitGet("", 0);
}

void CRoleEquipInLayScene::onCandidateTapped() {
    EquipCell* cell = EquipCell::selectedIn(*m_candidates);
    if (!cell) return;
    // An empty cell, or a tap when ten pieces are already chosen, has its mark taken off again and
    // leaves m_chosen as it was.
    if (!cell->item() || std::ssize(m_chosen) >= kMostChosen) return cell->setSelectState(false);

    m_chosen.emplace_back(cell->item());
    showChosen();
}

void CRoleEquipInLayScene::onChosenTapped() {
    const int piece = m_chosenList->selectedId();
    std::erase_if(m_chosen, [&](const Ref<BgData>& entry) { return entry->id() == piece; });
    // The candidate list keeps its own marks, so the mark of a dropped piece has to be removed
    // there as well.
    for (UIItemCell* cell : m_candidates->cells()) {
        if (cell->id() == piece) cell->setSelectState(false);
    }
    showChosen();
}

void CRoleEquipInLayScene::splitChosen() {
    if (m_chosen.empty()) return;
    std::string pieces;
    // Joins the pieces as pairs of id and count, the count being 1: pieces 12 and 15 give
    // "12,1,15,1".
    for (const Ref<BgData>& entry : m_chosen) pieces += format("%s%d,1", pieces.empty() ? "" : ",", entry->id());
    getData(urlParams{MsgEquipSplit}.addUrlParam("1", pieces));
}

void CRoleEquipInLayScene::onPiecesSplit(const ResponseData& reply) {
    const int silver = std::max(reply.number(1), 0);
    bag().reduceItemsFormStr(reply.getParamStr(1));
    bag().addItemsFormStr(reply.getParamStr(2));
    // Must follow the bag changes, since the candidates are read from the bag, and must precede
    // the next call, since it rewrites the labels of the gains through showChosen.
    resetSplitLists();
    showEquipSplitGet(reply.getParamStr(2), silver);
    addRoleMoney(getRoleID(), EMONEY::Silver, silver);
}

void CRoleEquipInLayScene::showEquipSplitGet(std::string_view items, int silver) {
    const itemNumReparse gains{items};
    for (int grade = 0; grade < kIronQualities; ++grade) {
        // Each label belongs to one quality: grade 0 fills label 1 with iron of quality 3, and
        // grade 4 fills label 5 with quality 7.
        const int iron =
            getItemIdByTypeAndQuality(ItemType::Material, kSplitMaterialSubType, kLowestIronQuality + grade);
        label(format("Label_huode_xuantie_%d", grade + 1)).setText(gains.getItemNumById(iron));
    }
    label("Label_huode_yinliang").setText(silver);
}

// Reinforcing

void CRoleEquipInLayScene::resetReinforceTab() {
    showWornEquipment(*m_reinforcePieces);
    showEquipJiaGuInfo();
}

void CRoleEquipInLayScene::showEquipJiaGuInfo() {
    const auto piece = rowAt<EquipmentColumn>(m_reinforcePieces->selectedId());
    const int item = piece.number(EquipmentColumn::EquipId);
    // A level of 0 counts as 1, which also keeps the subtraction below from going under the lowest
    // iron quality. Level 1 gives quality 3 and level 4 gives quality 6.
    const unsigned level = std::max(piece.number(EquipmentColumn::CuilianLevel), 1u);
    const unsigned ironQuality = kLowestIronQuality + level - 1;
    // The grade is looked up only for an existing piece; otherwise the raised level would show the
    // needs of level 1 with nothing selected.
    const auto grade = piece ? rowAt<EquipCuilianColumn>(level) : nullptr;
    const int held = grade ? bag().getItemNum(grade.number(EquipCuilianColumn::ItemId)) : 0;
    const auto percent = [&](EquipmentColumn column) { return piece.number(column) / kRatePerPercent; };

    showItem(widget("ImageView_jiagu_zbk"), {.itemId = item, .count = 1});
    Controls::showItemName(label("Label_jiagu_name"), item);
    label("Label_jiagu_type")
        .setText(piece ? getAttriCombName(piece.number(EquipmentColumn::BaseAttriType)) : "基础属性");
    label("Label_jiagu_type_number").setText(piece.number(EquipmentColumn::BaseAttriV));
    label("Label_jiagu_class_nember").setText(grade.text(EquipCuilianColumn::LevelName));
    label("Label_jiagu_class_number")
        .setText(format("%u%%/%u%%", percent(EquipmentColumn::CuilianPercent),
                        grade.number(EquipCuilianColumn::TRange) / kRatePerPercent));
    label("Label_equip_jiagu_add_percent").setText(format("%u%%", percent(EquipmentColumn::CuilianLevelPercent)));
    label("Label_jiagu_need_item").setColor(qualityColor(ironQuality));
    label("Label_jiagu_need_xuantie_number").setText(format("%u/%d", grade.number(EquipCuilianColumn::ItemNum), held));
}

void CRoleEquipInLayScene::reinforce() {
    if (const int piece = m_reinforcePieces->selectedId()) getData({MsgEquipCuiLian, piece});
}

void CRoleEquipInLayScene::onPieceReinforced(const ResponseData& reply) {
    const auto piece = rowAt<EquipmentColumn>(reply.number(1));
    // The reply holds the new values themselves, so they replace the old ones and are not added.
    // Numbers 5 and 6 are the id and count of the material used up.
    piece.set(EquipmentColumn::CuilianLevel, reply.number(2));
    piece.set(EquipmentColumn::CuilianPercent, reply.number(3));
    piece.set(EquipmentColumn::CuilianLevelPercent, reply.number(4));
    bag().reduceItemNum(reply.number(5), reply.number(6));
    showEquipJiaGuInfo();
}
