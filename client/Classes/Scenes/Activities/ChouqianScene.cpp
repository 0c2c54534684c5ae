/*
 * Plays a lottery in which three draws reveal one fortune stage by stage. Replies drive the state:
 * m_stickId names the fortune, m_stage counts its draws, and two counters track the free ones. A
 * successful draw advances m_stage at once, then shakes the pot, flies the matching stick to its
 * place and, after the last draw, drops in the item. refreshUI ends each of these chains and
 * redraws everything from the state. Taking the item or abandoning the fortune resets the stage to
 * 0.
 */
#include "client/Classes/Scenes/Activities/ChouqianScene.h"

#include <algorithm>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/FortuneData.h"
#include "client/Classes/DataStructs/ItemData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Activities/QualityWord.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct Stick {
    const char* picture;
    const char* plate;
    const char* words;
};

// In the order of the draws: stage 1 uses entry 0, and the array's length sets the number of
// stages.
constexpr Stick kSticks[] = {
    {"ImageView_g1", "ImageView_tian_k", "Label_tian"},
    {"ImageView_g2", "ImageView_di_k", "Label_di"},
    {"ImageView_g3", "ImageView_ren_k", "Label_ren"},
};
constexpr int kLastStage = std::size(kSticks);

// The closing 0 leaves the pot upright. Five turns of 0.05 s make a shake of a quarter of a
// second.
constexpr float kShakeAngles[] = {-30, 30, -30, 30, 0};
constexpr float kShakeSeconds = 0.05f;
constexpr Vec2 kInPot{292, 430};
constexpr Vec2 kScaleInPot{0.42f, 0.82f};
constexpr Vec2 kApex{640, 900};
constexpr float kFlightAngle = 70;
constexpr float kStepSeconds = 0.3f;
constexpr float kFallHeight = 600;
constexpr float kEaseRate = 0.5f;

Ref<Action> easedMoveTo(Vec2 place) {
    return act::easeOut(act::moveTo(kStepSeconds, place), kEaseRate);
}

}  // namespace

ChouqianScene::ChouqianScene(std::string layout) : BaseScene{std::move(layout)} {
    button("Button_yyy").onRelease({this, &ChouqianScene::chouqianRelease});
    button("Button_get").onRelease({this, &ChouqianScene::getItemRelease});
    button("Button_fangqi").onRelease({this, &ChouqianScene::abandonRelease});
}

void ChouqianScene::onEnter() {
    // The exchange marks the scene busy while testing it, so entering again does not repeat the
    // request unless the status has been set back to INITIAL.
    if (std::exchange(m_actionStatus, BUSY) == INITIAL) getData(GetChouQianInfo);
    BaseScene::onEnter();
}

// Replies

void ChouqianScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A refused request ends here, before it can move the stage or spend gold.
    if (showIfRefused(reply)) return;

    switch (reply.code()) {
        case GetChouQianInfo: return onInfo(reply);
        case FirstChouQian: return onStickDrawn(reply.number(1), reply.number(2));
        case AddChouQianTimes: return onDrawn(reply.number(1));
        case GetChouQianItem: return onItemTaken(reply.number(1));
        case AbandonChouQian: return startOver();
        default: return;
    }
}

void ChouqianScene::onInfo(const ResponseData& reply) {
    m_stickId = reply.number(2);
    // Clamped because the stage is later used to index kSticks.
    m_stage = std::clamp(reply.number(3), 0, kLastStage);
    m_freeUsed = std::max(reply.number(4), 0);
    m_freePerDay = std::max(reply.number(5), 0);
    refreshUI();
}

// Only the first draw's reply names the stick. Later draws keep m_stickId and bring just their
// cost.
void ChouqianScene::onStickDrawn(int stickId, int cost) {
    m_stickId = stickId;
    onDrawn(cost);
}

void ChouqianScene::onDrawn(int cost) {
    reduceGold(cost);
    // Raised before the animation starts, as handlechouqianActionEvent picks the stick by m_stage
    // - 1.
    m_stage = std::min(m_stage + 1, kLastStage);
    chouqianAction();
}

void ChouqianScene::onItemTaken(int itemId) {
    bag().addItems(itemId, 1);
    startOver();
    dlgOpenBox(1, itemId, 1);
}

// The free draw counters are left alone: draws already used stay used when a new fortune begins.
void ChouqianScene::startOver() {
    m_stickId = 0;
    m_stage = 0;
    refreshUI();
}

void ChouqianScene::reduceGold(int cost) {
    // A cost of 0 means that the draw was free and uses up one of the day's. With 2 of 3 used, it
    // makes 3, and hasFreeDraw turns false.
    if (cost != 0) {
        reduceRoleMoney(getRoleID(), EMONEY::Gold, cost);
    } else if (hasFreeDraw()) {
        ++m_freeUsed;
    }
}

// Buttons

void ChouqianScene::chouqianRelease() {
    if (hasFreeDraw()) return chouqianCB();
    dlgDoOrCancel(format("免费抽签次数已用完，是否需要继续抽签？每次需要花费5%s", moneyName(EMONEY::Gold).c_str()))
        ->addOkReleaseEvent({this, &ChouqianScene::chouqianCB});
}

void ChouqianScene::chouqianCB() {
    // The second value is true when no free draw is left, that is, when this draw is to be paid
    // for. Nothing is sent once all the stages are drawn.
    if (m_stage < kLastStage) getData({m_stage == 0 ? FirstChouQian : AddChouQianTimes, !hasFreeDraw()});
}

void ChouqianScene::abandonRelease() {
    dlgDoOrCancel("丢弃还没完成的抽签，将不能找回，请确认！")->addOkReleaseEvent({this, &ChouqianScene::abandonCB});
}

// Showing

void ChouqianScene::refreshUI() {
    dispQian();
    dispButton();
    dispItem();
    dispTimes();
}

void ChouqianScene::dispQian() {
    const int quality = GetChouqiansSysDataParam(m_stickId, ChouqianInfoColumn::Quality);
    const std::string words[] = {qualityWord(quality), GetChouqiansSysDataStr(m_stickId, ChouqianInfoColumn::Count),
                                 GetChouqiansSysDataStr(m_stickId, ChouqianInfoColumn::Caption)};
    // Each stage uncovers one more word: at stage 2 the quality and the count show, and the
    // caption stays hidden.
    for (int index = 0; index < kLastStage; ++index) {
        const Stick& stick = kSticks[index];
        for (const char* name : {stick.picture, stick.plate, stick.words}) widget(name).setVisible(index < m_stage);
        label(stick.words).setText(words[index]);
        label(stick.words).setColor(qualityColor(quality));
    }
}

void ChouqianScene::dispButton() {
    button("Button_get").setVisible(m_stage == kLastStage);
    button("Button_yyy").setVisible(m_stage < kLastStage);
    // Lifts the block that chouqianAction puts on the button for the length of the animation.
    button("Button_yyy").setTouchable(true);
    button("Button_fangqi").setVisible(m_stage > 0 && m_stage < kLastStage);
}

void ChouqianScene::dispItem() {
    // Without an item the old picture stays, but the panel around it is visible only at the last
    // stage.
    if (const int itemId = GetChouqiansSysDataParam(m_stickId, ChouqianInfoColumn::ItemId)) {
        image("ImageView_Item").setPicture(itemGetDataStr(itemId, ItemsInfoColumn::ItemIcon));
    }
    widget("Panel_diaoluo").setVisible(m_stage == kLastStage);
}

void ChouqianScene::dispTimes() {
    label("Label_total").setText(format("%d/7", m_freePerDay - m_freeUsed));
}

// Animations

Vec2 ChouqianScene::homeOf(const Widget& widget) {
    // try_emplace stores a position only the first time a name is seen. The first call must
    // therefore come before the widget is moved; later calls return that first place even in
    // mid-flight.
    return m_homes.try_emplace(widget.name(), widget.position()).first->second;
}

void ChouqianScene::chouqianAction() {
    // Prevents a second draw from being started by this button until refreshUI runs at the end of
    // the flight.
    button("Button_yyy").setTouchable(false);
    std::vector<Ref<Action>> steps;
    for (const float angle : kShakeAngles) steps.push_back(act::rotateTo(kShakeSeconds, angle));
    steps.push_back(act::call({this, &ChouqianScene::handlechouqianActionEvent}));
    widget("ImageView_mingqian").run(act::sequence(std::move(steps)));
}

void ChouqianScene::handlechouqianActionEvent() {
    // The fortune can be abandoned while the pot shakes.
    if (m_stage == 0) return;

    Widget& stick = widget(kSticks[m_stage - 1].picture);
    const Vec2 home = homeOf(stick);
    const Vec2 apex = KelUtilities::autoPoint(kApex);
    // The last stick brings the item down, and that step calls refreshUI itself; the earlier
    // sticks go straight to refreshUI.
    const auto land = m_stage == kLastStage ? &ChouqianScene::handleItemFallDown : &ChouqianScene::refreshUI;

    stick.stopActions();
    stick.setVisible(true);
    stick.setPosition(KelUtilities::autoPoint(kInPot));
    stick.setScale(kScaleInPot * windowFactors());
    // Up to the apex, across at that height, then down: three steps of 0.3 s. The turn takes the
    // first two of them and the growth to full size the first.
    stick.run(act::sequence(easedMoveTo(apex), act::moveTo(kStepSeconds, {home.x, apex.y}), easedMoveTo(home),
                            act::call({this, land})));
    stick.run(act::sequence(act::rotateTo(kStepSeconds, kFlightAngle), act::rotateTo(kStepSeconds, 0)));
    stick.run(act::scaleTo(kStepSeconds, windowFactors()));
}

void ChouqianScene::handleItemFallDown() {
    for (const char* name : {"ImageView_diaozhui", "ImageView_Item", "ImageView_ItemK"}) {
        Widget& part = widget(name);
        const Vec2 home = homeOf(part);
        part.setPosition({home.x, KelUtilities::autoPoint(0, kFallHeight).y});
        part.run(easedMoveTo(home));
    }
    // Runs as soon as the parts have begun to fall, not after they land, so the item's picture and
    // panel are set for the fall itself.
    refreshUI();
}
