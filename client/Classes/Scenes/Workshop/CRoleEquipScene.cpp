/*
 * Runs a two-tab forge: one tab makes a random piece for a band of levels and a body part, the
 * other changes a piece from the bag for one of another job. Band, part, piece and kind of money
 * are kept as the current choice, and the buttons send that choice to the server. Accepted replies
 * come back through onProcessNetworkData, and both handlers first call receivePiece, which must
 * store the new record before costs are booked and the screen is redrawn. The drawing methods read
 * the bag and the current choice, so these have to be up to date before they are called.
 */
#include "client/Classes/Scenes/Workshop/CRoleEquipScene.h"

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Workshop/Workbench.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"

using namespace engine;
using namespace Workbench;

namespace {

enum Tab { kManufactureTab, kJobChangeTab };
constexpr const char* kTabs[] = {"Buttontaozhuangdazao", "Buttonzhuangbeizhuanzhi"};

/// The number in which the names of a choice's box and mark end.
enum Choice { kPayGold = 1, kPaySilver, kRedPieces };

constexpr int kBands = 10;
constexpr int kLevelsPerBand = 10;
constexpr float kBandListHeight = 486;
constexpr float kBandGap = 6;
constexpr float kBandFontSize = 30;
constexpr float kBandCaptionWidth = 150;
constexpr Vec2 kBandCaptionPlace{20, 30};
/// The mark of the chosen band is drawn for a wider cell.
constexpr float kSelectionScale = 0.95f;

struct Part {
    const char* widget;
    const char* name;
};

// Indexed by the result of equipOrderOf, so the entries must keep that order; a swapped pair would
// give a part the wrong icon and name.
constexpr Part kParts[] = {{"ImageView_tou", "头盔"},    {"ImageView_yifu", "衣服"}, {"ImageView_kuzi", "裤子"},
                           {"ImageView_xuezi", "鞋子"},  {"ImageView_jian", "武器"}, {"ImageView_xianglian", "项链"},
                           {"ImageView_jiezhi", "戒指"}, {"ImageView_yupei", "玉佩"}};

const Part& partOf(EquipSite site) {
    return kParts[static_cast<int>(equipOrderOf(site))];
}

const char* getSuitEquipNameByPartId(EquipSite part) {
    return partOf(part).widget;
}

// Reverse of getSuitEquipNameByPartId: tries each part until its widget name matches. A name that
// belongs to no part gives nullopt, and onPartTapped then does nothing.
std::optional<EquipSite> getSuitEquipPartIdByName(std::string_view widgetName) {
    for (const EquipSite part : kEquipSites) {
        if (widgetName == getSuitEquipNameByPartId(part)) return part;
    }
    return std::nullopt;
}

// Bands count from 1 and cover ten levels each: band 1 gives "1-10" and band 3 gives "21-30".
std::string levelsOf(int band) {
    return format("%d-%d", (band - 1) * kLevelsPerBand + 1, band * kLevelsPerBand);
}

std::string markOf(Choice choice) {
    return format("ImageView_xuanzhong_%d", choice);
}

std::string boxOf(Choice choice) {
    return format("ImageView_xuanzhongk_%d", choice);
}

Ref<UIItemCell> createEquipSuitCell(int band) {
    Ref<UIItemCell> cell = createMenuCell(band, "tzdz_djtz.png", "fb_zz.png");
    cell->selectImage().setScale(kSelectionScale);
    Label& caption = cell->cellLabel();
    caption.setText(levelsOf(band) + "橙装");
    caption.setFontSize(kBandFontSize);
    caption.setMaxWidth(kBandCaptionWidth);
    // Anchored at the left edge, so captions of different length, such as "1-10" and "91-100",
    // start at the same place.
    caption.setAnchor({0, 0.5f});
    caption.setPosition(kBandCaptionPlace);
    caption.setColor(TextColor::Gold);
    cell->setLabelVisible(true);
    adaptToWindow(*cell);
    return cell;
}

/// Stores the new piece of a reply and puts it into the bag. False when the reply lacks its record.
bool receivePiece(const ResponseData& reply) {
    const std::string& record = reply.getParamData(1);
    // The id inside the record must match the id the reply names, and the record must be stored,
    // before the bag gets the piece. On a mismatch the record is not stored either.
    if (getIdFromJsonRec(record) != reply.number(1) || !putJsonRecToDataset(record, equip_uInstance())) return false;
    bag().addItems(reply.number(1), 1);
    return true;
}

}  // namespace

CRoleEquipScene::CRoleEquipScene(std::string layout) : BaseScene{std::move(layout)} {
    button(kTabs[kManufactureTab]).setPressedLook(true);
    button(kTabs[kManufactureTab]).onTap([this](Widget&) { slideToTab(*this, kTabs, kManufactureTab); });
    button(kTabs[kJobChangeTab]).onTap([this](Widget&) {
        slideToTab(*this, kTabs, kJobChangeTab);
        // Filled again on opening, because a piece made on the other tab enters the bag without a
        // redraw of this list.
        showChangeList();
    });

    bindManufactureTab();
    bindJobChangeTab();
    showMoney();
}

void CRoleEquipScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // Refused replies end here, so no cost is booked for them.
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case MsgEquipManufacture: return onManufactured(reply);
        case MsgEquipChangeJob: return onJobChanged(reply);
        default: return;
    }
}

// Silver is shown in two labels, and both must follow each change of money.
void CRoleEquipScene::showMoney() {
    const std::string silver = heldMoneyText(EMONEY::Silver);
    label("Label_ylvalue").setText(silver);
    label("Label_yinliangValue").setText(silver);
    label("Label_huangjValue").setText(heldMoneyText(EMONEY::Gold));
}

// Manufacture

void CRoleEquipScene::bindManufactureTab() {
    for (const EquipSite part : kEquipSites) {
        widget(getSuitEquipNameByPartId(part)).onTap({this, &CRoleEquipScene::onPartTapped});
    }
    button("Buttondazao").onRelease([this] { getData({MsgEquipManufacture, m_bands->selectedId(), m_part}); });
    createBandList();
    // Comes after createBandList, since there is no cell to select before that.
    m_bands->selectItemCell(0);
}

void CRoleEquipScene::createBandList() {
    m_bands =
        createMenu(widget("Paneldengjitaozhuang"), kBandListHeight, kBandGap, {this, &CRoleEquipScene::onBandTapped});
    for (int band = 1; band <= kBands; ++band) m_bands->addItemCell(createEquipSuitCell(band));
}

void CRoleEquipScene::onBandTapped() {
    // Choosing the same part again is enough: selectPart drops the old result and redraws for the
    // new band.
    selectPart(m_part);
}

void CRoleEquipScene::onPartTapped(Widget& icon) {
    if (const auto part = getSuitEquipPartIdByName(icon.name())) selectPart(*part);
}

void CRoleEquipScene::selectPart(EquipSite part) {
    m_part = part;
    // The last result belongs to the former band or part, so it is cleared before the redraw; the
    // random caption then shows again.
    m_manufacturedItem = 0;
    widget("ImageView_xuanzek").setPosition(widget(getSuitEquipNameByPartId(part)).position());
    refreshSuitEquipShow();
}

void CRoleEquipScene::refreshSuitEquipShow() {
    const int band = m_bands->selectedId();
    Label& result = label("Labelsuiji");
    result.setText(format("%s随机%s", levelsOf(band).c_str(), partOf(m_part).name), TextColor::White);
    // Once a piece has been made, its name replaces the random caption written just above.
    if (m_manufacturedItem != 0) Controls::showItemName(result, m_manufacturedItem);
    showItem(widget("ImageView_suiji"), {.itemId = m_manufacturedItem});

    using enum EquipManufactureColumn;
    // The recipe depends on part and band together, so a change of either needs a new lookup.
    const auto recipe = rowAt<EquipManufactureColumn>(getManufactureIDByPartAndLevel(m_part, band));
    // Both materials are written in the quality colour of Item2.
    const Color color = qualityColor(numberAt(recipe.number(Item2), ItemsInfoColumn::Quality));
    // The places are crossed: Item2 goes to place 1 and Item1 to place 2.
    showMaterial(1, recipe.number(Item2), recipe.number(ItemNum2), color);
    showMaterial(2, recipe.number(Item1), recipe.number(ItemNum1), color);
    label("Label_xiaohaoyl").setText(recipe.number(Expend));
}

// An item id of 0 leaves the name blank, so a recipe may do without one of its materials.
void CRoleEquipScene::showMaterial(int place, int itemId, int needed, Color color) {
    Label& name = label(format("Labelcailiao_%d", place));
    name.setText(itemId != 0 ? format("%s*%d", itemGetDataStr(itemId, ItemsInfoColumn::ItemName).c_str(), needed) : "");
    name.setColor(color);
    label(format("Labelshuliang%d", place)).setText(bag().getItemNum(itemId));
    showItem(widget(format("ImageView_clzb_%d", place)), {.itemId = itemId});
}

void CRoleEquipScene::onManufactured(const ResponseData& reply) {
    // Without a valid record nothing is booked: materials, silver and the shown result stay as
    // they are.
    if (!receivePiece(reply)) return;
    // Set before the redraw, which takes the result's name and icon from it.
    m_manufacturedItem = reply.number(7);
    bag().reduceItemNum(reply.number(2), reply.number(3));
    bag().reduceItemNum(reply.number(4), reply.number(5));
    reduceRoleMoney(getRoleID(), EMONEY::Silver, reply.number(6));
    refreshSuitEquipShow();
    showMoney();
}

// Job change

void CRoleEquipScene::bindJobChangeTab() {
    for (const Choice choice : {kPayGold, kPaySilver, kRedPieces}) {
        for (const std::string& name : {markOf(choice), boxOf(choice)}) {
            // Box and mark carry the same tag, so a tap on either one reaches the same choice in
            // the handler.
            widget(name).setTag(choice);
            widget(name).onTap({this, &CRoleEquipScene::onChoiceMoneyTypeReleaseEvent});
        }
    }
    // Matches m_showsRedPieces, which starts as false.
    widget(markOf(kRedPieces)).setVisible(false);
    widget("ImageView_zb_zz").setVisible(false);
    chooseMoney(EMONEY::Gold);
    button("Button_zhuanzhi").onRelease([this] { getData({MsgEquipChangeJob, m_moneyKind, m_changePiece}); });

    m_changeList = createGrid(widget("Panel_zbzz_buweikuang"), kRackSize, ScrollDirection::Vertical,
                              [this](ListControl& list) { selectPiece(list.selectedId()); });
    showChangeList();
}

void CRoleEquipScene::onChoiceMoneyTypeReleaseEvent(Widget& choice) {
    // The red box is a switch of its own and not a kind of money, so it must be dealt with before
    // the choice between gold and silver.
    if (choice.tag() == kRedPieces) return toggleRedPieces();
    chooseMoney(choice.tag() == kPayGold ? EMONEY::Gold : EMONEY::Silver);
}

// Shows exactly one of the two marks, so the marks always agree with the kind that the request
// sends.
void CRoleEquipScene::chooseMoney(EMONEY kind) {
    m_moneyKind = kind;
    widget(markOf(kPayGold)).setVisible(kind == EMONEY::Gold);
    widget(markOf(kPaySilver)).setVisible(kind == EMONEY::Silver);
}

// Switches the list between orange and red pieces. Gold is chosen in both directions, so going
// back to orange does not bring back an earlier choice of silver.
void CRoleEquipScene::toggleRedPieces() {
    m_showsRedPieces = !m_showsRedPieces;
    widget(markOf(kRedPieces)).setVisible(m_showsRedPieces);
    // Red pieces change for gold only.
    chooseMoney(EMONEY::Gold);
    // Takes away the box, icon and label for silver while red pieces are shown; the silver mark is
    // already hidden by chooseMoney.
    for (const char* name : {"ImageView_xuanzhongk_2", "ImageView_yl", "Label_yl"})
        widget(name).setVisible(!m_showsRedPieces);
    // The selected piece has the other quality and will not be in the new list, so it is dropped
    // before the refill.
    selectPiece(0);
    showChangeList();
}

void CRoleEquipScene::showChangeList() {
    // The list takes the place of the rack that the layout draws.
    widget("ImageView_zzk1").setVisible(false);
    for (int cell = 1; cell <= kRackCells; ++cell) widget(format("ImageView_%d", cell)).setVisible(false);

    const auto quality = m_showsRedPieces ? E_CHANGE_Quality::Red : E_CHANGE_Quality::Orange;
    fillGrid(*m_changeList, bagEntries(ItemType::Equipment, quality), kRackCells);
    for (const UIItemCell* cell : m_changeList->cells()) {
        // Refilling makes new cells, so the current piece is looked up by id and marked again. The
        // check for 0 keeps empty cells from matching when no piece is chosen.
        if (m_changePiece != 0 && cell->id() == m_changePiece) m_changeList->selectItemCell(*cell);
    }
}

// Takes 0 as no piece; the request would then carry 0 too.
void CRoleEquipScene::selectPiece(int externId) {
    m_changePiece = externId;
    Controls::showItemName(label("Label_itemname"), itemOfPiece(externId));
    showItem(widget("ImageView_zhuangbkk"), {.itemId = itemOfPiece(externId)});
}

void CRoleEquipScene::onJobChanged(const ResponseData& reply) {
    if (!receivePiece(reply)) return;
    // m_changePiece still names the old piece here. It has to leave the bag before selectPiece
    // puts the new id in its place.
    bag().reduceItemNum(m_changePiece, 1);
    // The reply gives only the amount; the kind of money is the one currently chosen.
    reduceRoleMoney(getRoleID(), m_moneyKind, reply.number(2));
    selectPiece(reply.number(1));
    // Runs after selectPiece, so the refilled list marks the new piece.
    showChangeList();
    showMoney();
}
