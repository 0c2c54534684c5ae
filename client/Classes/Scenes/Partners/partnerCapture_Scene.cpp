/*
 * Runs an inn's recruiting screen, where guests are drawn as a row of cards, a knock opens the
 * door on one of them, and met guests can be recruited. The buttons and the countdown only send
 * requests. The replies meet in onProcessNetworkData, whose handlers update m_cards, m_doorIndex
 * and the role's money or partners, after which refreshUI redraws the screen from that state.
 * Cards are numbered from 1 in the messages and in m_doorIndex, where 0 means that nobody is at
 * the door. The card list has to exist before the first reply is drawn.
 */
#include "client/Classes/Scenes/Partners/partnerCapture_Scene.h"

#include "client/Classes/AppDelegate.h"
#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/MapData.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr Rect kListArea{{16, 79}, {877, 483}};
constexpr int kListZ = 10;
// Four cards of 208 with three gaps of 15 make 877, exactly the width of kListArea, and a card is
// as tall as the list.
constexpr ListControl::Grid kGrid{.cell = {208, 483}, .gap = {15, 0}, .order = E_LISTCONTROL_DIR::ColumnsFirst};

constexpr float kCardTextSize = 26;
constexpr Vec2 kRecruitPlace{104, 159};
constexpr Vec2 kNamePlace{103, 119};
constexpr Vec2 kSkillCaptionPlace{75, 64};
constexpr Vec2 kSkillPlace{95, 27};
constexpr Rect kFigureBox{{0, 140}, {208, 278}};
constexpr Rect kJobBox{{16, 416}, {44, 44}};

constexpr const char* kDoorHalves[] = {"ImageView_Left", "ImageView_Right"};
constexpr float kDoorSeconds = 0.3f;

int currentTown() {
    return AppDelegate::instance()->player()->getMapID();
}

std::string getCityDesc(int mapId) {
    return format("【%s】客栈，能招募到已结识的橙色侠侣：", g_getMapName(mapId).c_str());
}

std::string orNone(const std::string& text) {
    return text.empty() ? "无" : text;
}

// The name is what freshPartnerCell later finds the picture by. The picture is placed by its
// centre, so kJobBox puts it at 38, 438.
void addCardPicture(Node& card, const char* name, Rect box) {
    auto& picture = card.add<ImageView>();
    picture.setName(name);
    picture.fitInto(box.size);
    picture.setPosition(box.centre());
}

Label& addCardText(Node& card, std::string text, Vec2 place) {
    auto& label = card.add<Label>(std::move(text), kCardTextSize);
    label.setColor(TextColor::Gold);
    label.setPosition(place);
    return label;
}

void showName(Label& label, int partnerId) {
    label.setText(getPartnerName(partnerId), getPartnerQualityColor(partnerId));
}

}  // namespace

partnerCapture_Scene::partnerCapture_Scene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {}

// Does the work on the widgets that the constructor leaves alone, since the layout is built in the
// background.
void partnerCapture_Scene::childCreator() {
    Init();
    doNewBieGuideAStep(false, GuideStep::UpgradeBeastSkill);
}

void partnerCapture_Scene::Init() {
    for (const char* unused : {"Buttongandong", "Buttonmingdian", "Label_zhucheng"}) widget(unused).setVisible(false);
    button("Button_shuaxin").onRelease({this, &partnerCapture_Scene::refreshButtonRelease});
    button("Buttonqm").onRelease({this, &partnerCapture_Scene::knockButtonRelease});
    // Comes before the request below, because its reply fills m_cardList.
    createPartnerList();

    startCountDown(label("Labelshijiansx"), 0);
    // Cleared after the countdown is set up, so the label starts empty; onGuestsDrawn sets the
    // real time.
    label("Labelshijiansx").setText("");

    const std::string famousGuests = getMapPartnerNames(currentTown());
    label("Labelzhuchengzm").setText(getCityDesc(currentTown()));
    label("Labelzmxialv").setText(orNone(famousGuests));
    if (!famousGuests.empty()) label("Labelzmxialv").setColor(TextColor::Orange);

    showMoney();
    requestGuests(Redraw::IfFree);
}

void partnerCapture_Scene::createPartnerList() {
    auto& view = UIExtScrollView::addTo(widget("Panelheroes"), kListArea, ScrollDirection::Horizontal, kListZ);
    m_cardList = ListControl::create(view, kGrid);
    m_cardList->addCellReleaseEvent({this, &partnerCapture_Scene::captureButtonRelease});
}

// Builds a card without a partner. Whatever depends on the guest is filled in by freshPartnerCell,
// so a card can be used again for another guest.
Ref<UIItemCell> partnerCapture_Scene::createPartnerCell() {
    auto cell = make<UIItemCell>();
    cell->setSize(kGrid.cell);
    cell->setImageCell(false);
    cell->setBgImage("zmxl_xldk01.png");
    cell->setButtonImage("zmxl_zm.png", "zmxl_zm_p.png");
    cell->cellButton().setPosition(kRecruitPlace);
    cell->cellLabel().setFontSize(kCardTextSize);
    cell->cellLabel().setPosition(kNamePlace);
    cell->setLabelVisible(true);

    addCardText(*cell, "绝技 ：", kSkillCaptionPlace);
    addCardText(*cell, "", kSkillPlace).setName("label_skill_name");
    addCardPicture(*cell, "img_partner_full", kFigureBox);
    addCardPicture(*cell, "img_job_icon", kJobBox);
    // Positions and sizes above are in design units, so the card is adapted once everything is in
    // place.
    adaptToWindow(*cell);
    return cell;
}

void partnerCapture_Scene::freshPartnerCell(UIItemCell& cell, const Card& card) {
    cell.label("label_skill_name").setText(orNone(getPartnerMSkillName(card.partnerId)));
    cell.image("img_job_icon").setPicture(getPartnerProfessionIcon(card.partnerId));
    cell.image("img_partner_full").setPicture(getPartnerFullImg(card.partnerId));
    // A guest who is still inside cannot be recruited, so the card has no button until the state
    // changes.
    cell.cellButton().setVisible(card.state != CardState::Inside);
    showName(cell.cellLabel(), card.partnerId);
}

void partnerCapture_Scene::requestGuests(Redraw redraw) {
    getData({RefreshPartnerList, currentTown(), redraw});
}

// Keeps the draws going: the end of the countdown asks for a free draw, and its reply starts the
// next countdown.
void partnerCapture_Scene::afterCountDown(int, float) {
    requestGuests(Redraw::IfFree);
}

// Asks for a paid draw but takes no money here; the reply tells how much silver to deduct.
void partnerCapture_Scene::refreshButtonRelease() {
    requestGuests(Redraw::Paid);
}

void partnerCapture_Scene::knockButtonRelease() {
    getData({GetOnePartner, currentTown()});
    doNewBieGuideAStep(false, GuideStep::UpgradeBeastFormation);
}

void partnerCapture_Scene::captureButtonRelease(ListControl& list) {
    // The list counts from 0 and the server from 1, so the first card is sent as 1.
    getData({CapturePartner, currentTown(), list.getSelectPos() + 1});
    doNewBieGuideNextStep(GuideStep::SendBeastToWar);
}

void partnerCapture_Scene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A refused request returns before any handler runs, so cards and door stay as they were.
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case RefreshPartnerList: onGuestsDrawn(reply); break;
        case GetOnePartner: onDoorAnswered(reply); break;
        case CapturePartner: onPartnerRecruited(reply); break;
        default: break;
    }
    refreshUI();
    removeLoadingLayer();
}

void partnerCapture_Scene::onGuestsDrawn(const ResponseData& reply) {
    // Parameters 2 to 5 hold the partners, 6 to 8 the door, the silver and the tokens, and the
    // states start at 9. There is room for four cards before the door's number.
    enum Param { kSeconds = 1, kFirstPartner, kDoor = 6, kSilver, kTokens, kFirstState };

    startCountDown(label("Labelshijiansx"), reply.number(kSeconds));
    for (int index = 0; index < kCards; ++index) {
        m_cards[index] = {reply.number(kFirstPartner + index), CardState{reply.number(kFirstState + index)}};
    }
    // Silver is what the draw cost and tokens are what it earned. Amounts of 0 are skipped, as for
    // a draw that cost nothing.
    if (const int silver = reply.number(kSilver); silver > 0) reduceRoleMoney(getRoleID(), EMONEY::Silver, silver);
    if (const int tokens = reply.number(kTokens); tokens > 0) addRoleMoney(getRoleID(), EMONEY::HeroineToken, tokens);

    m_doorIndex = reply.number(kDoor);
    m_doorIndex != 0 ? openDoor() : closeDoor();
}

void partnerCapture_Scene::onDoorAnswered(const ResponseData& reply) {
    // Keeps the former number so that the door opens again only for a different guest, and does
    // not replay for the one already standing there.
    const int before = std::exchange(m_doorIndex, reply.number(1));
    if (Card* card = cardAt(m_doorIndex)) card->state = CardState::Met;
    ShowOkMessage("抽取门客成功！");
    if (m_doorIndex != before) openDoor();
}

void partnerCapture_Scene::onPartnerRecruited(const ResponseData& reply) {
    Sound::playEffect(g_pConfigData->songs.recruit);
    if (Card* card = cardAt(reply.number(1))) card->state = CardState::Recruited;
    // The partner's record has to be stored before CRolePartner can read it by id below. If it
    // cannot be stored, the second record and the dialog are skipped.
    if (!putJsonRecToDataset(reply.getParamData(1), Partner_UInstacne())) return;
    putJsonRecToDataset(reply.getParamData(2), Partner_RecordInstacne());
    dlgGetPartner(CRolePartner{getIdFromJsonRec(reply.getParamData(1))}.getDataParam(PartnerColumn::PartnerId));
}

// Turns a number from the server into a card, or nullptr for 0 and for anything past the last
// card, so callers have to test the result.
partnerCapture_Scene::Card* partnerCapture_Scene::cardAt(int number) {
    return number >= 1 && number <= kCards ? &m_cards[number - 1] : nullptr;
}

void partnerCapture_Scene::refreshUI() {
    refreshPartnerList();
    // Null while nobody is at the door, which hides both the figure and the name.
    const Card* atDoor = cardAt(m_doorIndex);
    widget("ImageView_PartnerOut").setVisible(atDoor);
    widget("Label_PartnerName").setVisible(atDoor);
    if (atDoor) {
        image("ImageView_PartnerOut").setPicture(getPartnerFullImg(atDoor->partnerId));
        showName(label("Label_PartnerName"), atDoor->partnerId);
    }
    showMoney();
}

void partnerCapture_Scene::refreshPartnerList() {
    for (int index = 0; index < kCards; ++index) {
        // The first pass adds one cell at a time, as the index reaches the size of the list. Later
        // passes find the cells there and only refill them.
        if (index == m_cardList->getListSize()) m_cardList->addItemCell(createPartnerCell());
        freshPartnerCell(*m_cardList->getItemCell(index), m_cards[index]);
    }
}

void partnerCapture_Scene::showMoney() {
    label("Label_yilis").setText(heldMoneyText(EMONEY::HeroineToken));
    label("Labelyinliang_huangfei").setText(heldMoneyText(EMONEY::Silver));
}

void partnerCapture_Scene::closeDoor() {
    for (const char* half : kDoorHalves) {
        // Stops an opening that is still running, which would go on narrowing the door after the
        // scale is restored.
        widget(half).stopActions();
        widget(half).setScale(windowFactors());
    }
}

void partnerCapture_Scene::openDoor() {
    // Starts from a closed door, so an opening looks the same whether the door was open, shut or
    // moving. The halves then shrink to no width in 0.3 seconds and keep their height.
    closeDoor();
    for (const char* half : kDoorHalves) widget(half).run(act::scaleTo(kDoorSeconds, Vec2{0, windowFactors().y}));
}
