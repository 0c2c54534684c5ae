/*
 * Takes one stage from its enemies to its reward cards, driven by the server's replies. The
 * opening request for progress and the commit after a won battle both end in onProgress, which
 * shows either the next enemy or the cards. A tap on the enemy starts a battle, and its win
 * notification sends the commit. Each card reply replaces m_pRewardData, which the drawing and the
 * tap checks then read.
 */
#include "client/Classes/Scenes/Chapters/StageScene.h"

#include <algorithm>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/MapData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Widgets/ArmaturePlus.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr std::size_t kCardCount = 4;
constexpr float kTurnSeconds = 0.3f;
// A card is edge-on to the eye at a right angle only in the middle of the window.
constexpr float kRightAngle = 90;
constexpr float kLeastTurn = 70;
constexpr float kMostTurn = 110;

void updateOneItem(Widget& panel, const Vip::Item& item) {
    // The id may belong to an equipment instance, so name and quality are looked up by the id that
    // showReward returns.
    const int itemId = showReward(panel.image("ItemImageView"), panel.image("QualityImageView"), item.id);
    Label& name = panel.label("NameTextArea");
    name.setText(itemGetDataStr(itemId, ItemsInfoColumn::ItemName));
    name.setColor(qualityColor(itemGetDataParam(itemId, ItemsInfoColumn::Quality)));
    panel.label("CountLabel").setText(item.count);
    panel.setVisible(true);
}

void turnOver(const Widget& card) {
    const float middle = card.position().x + card.size().width / 2;
    // The angle grows with the card's distance from the left edge. A card centred in the window
    // turns 90 degrees; one at 1.1 times the centre turns 99; one at half the centre would get 45
    // and is held at 70.
    const float angle = std::clamp(kRightAngle * middle / KelUtilities::windowCentre().x, kLeastTurn, kMostTurn);
    // The cover is hidden only after its turn has ended, which uncovers the rewards beneath.
    card.widget("CoverPanel").run(act::sequence(act::orbit(kTurnSeconds, 0, angle), act::hide()));
}

}  // namespace

StageScene::StageScene(const ChapterChain& chain, std::string layout, int mapId, int progress)
    : ChainScene{chain, std::move(layout)} {
    m_nCurrentMapId = mapId;
    m_nProgress = progress;
}

void StageScene::onEnter() {
    // Starting a battle leaves the status BUSY, and armatureReleaseEvent ignores taps while it is;
    // entering the screen lifts that.
    m_actionStatus = WAITING;
    BaseScene::onEnter();
}

void StageScene::childCreator() {
    getData(m_chain.methods.progress);
    image("BackgroundImageView").setPicture(g_getMapBG(m_nCurrentMapId));
    // Shows the progress given to the constructor until the reply brings the server's.
    UpdateTitle(m_nCurrentMapId, m_nProgress);
    button("fanpai_BackButton").onRelease({this, &StageScene::onCardsBack});
    button("BackCityButton").onRelease({this, &StageScene::closeThisScene});
    // Counting starts at 1 and cardPanel adds 1 more, so the first level marks pai_Panel02 and the
    // first card gets no VIP picture.
    for (int index = 1; const int level : m_chain.cardLevels) {
        cardPanel(index++).image("OpenImageView").setPicture(format("zdfpjm_VIP%d.png", level));
    }
}

void StageScene::gbClose() {
    // Only asks to quit; the chapter screen opens when the reply reaches onProcessNetworkData.
    getData(m_chain.methods.quit);
}

void StageScene::onProcessNetworkData(Object*, String* text) {
    m_actionStatus = WAITING;
    // The battle waits for the answer to the commit, even if that is a refusal.
    if (std::exchange(m_isCommitting, false)) BattleScene::reportCommitted();
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;
    removeLoadingLayer();

    const CgiRequestMothed method = reply.code();
    if (method == m_chain.methods.progress || method == m_chain.methods.commit) return onProgress(reply);
    if (method == m_chain.methods.turnCard) return onCardTurned(reply);
    if (method == m_chain.methods.quit) return m_chain.makeChapterScreen()->runThisScene();
    if (method == GetEquipInfo && m_reader.doAll(reply, method)) cb_getEquipInfo();
}

void StageScene::onProgress(const ResponseData& reply) {
    readProgress(reply);
    UpdateTitle(m_nCurrentMapId, m_nProgress);
    // The member is emptied first, while the local reference keeps the panel alive until it is
    // removed. It is null on the first reply.
    if (const Ref<Widget> beaten = std::exchange(m_pNpcPanel, nullptr)) beaten->remove();

    const bool allBeaten = m_nProgress >= m_chain.fightsPerStage;
    // A completed stage can be fought again, so with 3 fights a progress of 1 still shows an
    // enemy. With a single fight the completed status is enough, whatever the progress.
    if (m_nCurrentStatus == StageStatus::Completed && (allBeaten || m_chain.fightsPerStage == 1)) {
        processRewardInfo(reply);
    } else {
        showEnemy();
    }
}

// The enemies

void StageScene::UpdateTitle(int mapId, int progress) {
    label("TitleLabel")
        .setText(format("第%d章 %s 进度：%d/%d", m_chain.table.chapterOf(mapId), g_getMapName(mapId).c_str(), progress,
                        m_chain.fightsPerStage));
}

void StageScene::showEnemy() {
    const auto enemies = rowsOf<MapObjColumn>(m_nCurrentMapId);
    // With 3 fights, progress 0, 1 and 2 pick rows 0, 1 and 2, and progress 3 stays on row 2. A
    // negative turn, or a map with too few rows, shows no enemy.
    const int turn = std::min(m_nProgress, m_chain.fightsPerStage - 1);
    if (turn < 0 || turn >= std::ssize(enemies)) return;

    const auto& place = enemies[turn];
    m_npcId = place.number(MapObjColumn::NpcId);
    const auto enemy = rowAt<MingleiBeastInfoColumn>(m_npcId);
    m_pNpcPanel = ArmaturePlus::create(StageFigure{
        .model = enemy.text(MingleiBeastInfoColumn::Model),
        .position = {place.number(MapObjColumn::NpcPosX), place.number(MapObjColumn::NpcPosY)},
        .tag = m_npcId + m_chain.enemyTagOffset,
        .name = format("Lv%u %s", enemy.number(MingleiBeastInfoColumn::LvChange),
                       enemy.text(MingleiBeastInfoColumn::Name).c_str()),
        .onRelease = {this, &StageScene::armatureReleaseEvent},
        .mark = make<ImageView>("sjdt_ywmb.png"),
        .quality = enemy.number(MingleiBeastInfoColumn::Quality),
    });
    if (m_pNpcPanel) getUILayer().addChild(m_pNpcPanel);
}

void StageScene::armatureReleaseEvent(ArmaturePlus& enemy) {
    enemy.armatureReleaseEvent();
    if (m_actionStatus == BUSY) return;

    // Registered before the battle starts, so that its win finds an observer.
    notifications().addObserver({this, &StageScene::updateInstance}, m_chain.wonNotification);
    make<BattleScene>(m_npcId, BattleScene::FightMode::Encounter, m_chain.battleOrigin)->runThisScene();
    m_actionStatus = BUSY;
}

void StageScene::updateInstance() {
    // Raised before the request, so that the next reply, refused or not, releases the waiting
    // battle. Removing the observer below ties one commit to one win.
    m_isCommitting = true;
    getData({m_chain.methods.commit, m_nCurrentMapId});
    notifications().removeObserver(this, m_chain.wonNotification);
    m_actionStatus = WAITING;
}

// The cards

void StageScene::readCards(const ResponseData& reply) {
    // A fresh record keeps nothing of the previous reply, but it also ends any reference into the
    // old cards.
    m_pRewardData = std::make_unique<InstanceRewardData>();
    m_pRewardData->DeSerialize(reply.getParamStr(1));
    // Cards are drawn by position, so a fifth would ask for pai_Panel05. A shorter list stays as
    // it is.
    if (m_pRewardData->vip.size() > kCardCount) m_pRewardData->vip.resize(kCardCount);
}

void StageScene::processRewardInfo(const ResponseData& reply) {
    widget("fanpai_Panel").setVisible(true);
    readCards(reply);

    std::vector<int> equipIds;
    for (const Vip& card : m_pRewardData->vip) {
        for (const Vip::Item& item : card.items) {
            if (isEquipmentInstance(item.id)) equipIds.push_back(item.id);
        }
    }
    // Equipment needs its records before it can be drawn. If a request for them goes out, the
    // GetEquipInfo reply draws the cards; otherwise they are drawn at once.
    if (equipIds.empty() || !UDataReader::getSomeUserRecords(m_reader, GetEquipInfo, equipIds)) cb_getEquipInfo();
}

void StageScene::cb_getEquipInfo() {
    for (int index = 0; const Vip& card : m_pRewardData->vip) {
        Widget& panel = cardPanel(index);
        for (int number = 1; const Vip::Item& item : card.items) {
            if (card.count != 0 && item.count > 0) updateOneItem(panel.widget(format("Item0%dPanel", number)), item);
            // Counts skipped items too, so each item keeps its own panel: if the second is empty,
            // the third still goes to Item03Panel.
            ++number;
        }
        if (card.remain != 0) {
            // The tag carries the zero-based card index, which the tap handler checks and sends to
            // the server.
            panel.setTag(index);
            panel.onTap({this, &StageScene::onOpenPanelReleaseEvent});
        } else {
            panel.widget("CoverPanel").setVisible(false);
        }
        ++index;
    }
    update_fanpai_ChapterInfo();
}

void StageScene::update_fanpai_ChapterInfo() {
    const int mapId = m_nCurrentMapId;
    showStageMoney(*this, {{{"MoneyLabel01", "ExpLabel"}, {"MoneyLabel02", "ganwu_Label"}}}, mapId, 1);
    label("ChapterNameLabel").setText(m_chain.table.name(m_chain.table.chapterOf(mapId)));
    label("InstanceNameLabel").setText(g_getMapName(mapId));
    image("InstanceImageView").setPicture(g_getMapBGMini(mapId));
}

Widget& StageScene::cardPanel(int index) const {
    return widget(format("pai_Panel0%d", index + 1));
}

void StageScene::onOpenPanelReleaseEvent(Widget& card) {
    m_pOpenPanel = &card;
    const int index = card.tag();
    // The allowance is a count and the index starts at 0, so an allowance of 2 opens cards 0 and
    // 1.
    if (index >= getVipFuncMaxCount(getRoleID(), m_chain.cards)) return ShowExcepMessage("VIP等级不足");
    if (index >= std::ssize(m_pRewardData->vip) || m_pRewardData->vip[index].remain == 0) return;
    if (m_bFlipOver) return ShowExcepMessage("翻牌结束，请重新进行副本。");

    getData({m_chain.methods.turnCard, index});
    onCardAsked();
}

void StageScene::onCardTurned(const ResponseData& reply) {
    readCards(reply);
    // The reply names the turned card. An index outside the list adds nothing to the bag, though
    // the rest of the reply is still handled.
    if (const int index = reply.number(6); index >= 0 && index < std::ssize(m_pRewardData->vip)) {
        for (const Vip::Item& item : m_pRewardData->vip[index].items) {
            if (item.count > 0) bag().addItems(item.id, item.count);
        }
    }
    if (m_pOpenPanel) turnOver(*m_pOpenPanel);

    m_bFlipOver = m_pRewardData->remainCount < 1;
    // The stage's money is added with the last turn, not with each card; from then on m_bFlipOver
    // stops taps before they send a request.
    if (m_bFlipOver) addStageMoney(m_nCurrentMapId, 1);
    ShowOkMessage("领取奖励成功！！");
}

void StageScene::onCardsBack() {
    // With no turns left, goes straight to the chapter screen without sending the quit request.
    if (m_bFlipOver) return m_chain.makeChapterScreen()->runThisScene();
    closeThisScene();
}
