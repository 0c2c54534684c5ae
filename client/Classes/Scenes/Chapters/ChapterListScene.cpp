/*
 * Lists a chain's chapters and the stages of the selected one, and starts, buys or sweeps
 * attempts. The first progress reply builds the lists, because the stage cells depend on the open
 * and current stages it brings. Selecting a chapter refills the stage list, and selecting a stage
 * sets m_nSelectedMapId, which the enter and sweep buttons use. A sweep's items wait in
 * m_pSweptData until the records of its equipment are in, and are then shown and put into the bag
 * together.
 */
#include "client/Classes/Scenes/Chapters/ChapterListScene.h"

#include <algorithm>
#include <cstdint>

#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/MapData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Utilities/AttemptsOffer.h"
#include "client/KelData/Controls/UIDialog.h"
#include "client/KelData/KelNotificationQueue.h"
#include "client/KelData/KelUtilities/Text.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/core/Log.h"

using namespace engine;
using KelUtilities::stringSplitToInt;

namespace {

constexpr Rect kChapterArea{{0, 0}, {200, 560}};
constexpr ListControl::Grid kChapterGrid{.cell = {198, 66}, .gap = {0, 30}};
constexpr Rect kStageArea{{261, 76}, {925, 217}};
constexpr Size kStageCell{185, 217};
constexpr Vec2 kStageNamePlace{96, 24};
constexpr float kStageNameSize = 30;
constexpr Color kStageNameColor{254, 241, 102};
constexpr Vec2 kStampPlace{92, 132};
constexpr int kStampZ = 10;
constexpr Rect kThumbnail{{2, 47}, {179, 168}};
constexpr int kVeilZ = 9;
constexpr std::uint8_t kVeilOpacity = 200;

// Any value of 0 or less makes the newest open stage the one to select.
constexpr int kNoStage = -1;
constexpr int kRewardSlots = 6;
constexpr int kSweepSlots = 12;
// The request does not carry this number; it scales the money shown and paid after a sweep.
constexpr int kRunsPerSweep = 5;
// Used for the question alone; the sum deducted comes from the reply.
constexpr int kAttemptsGold = 30;

Ref<UIItemCell> createCell(int id, Size size, const std::string& background, const std::string& selection) {
    auto cell = make<UIItemCell>();
    cell->setId(id);
    cell->setSize(size);
    cell->setBgImage(background);
    cell->setSelectImage(selection);
    // Takes the position of the background, which therefore has to be set before.
    cell->selectImage().setPosition(cell->bgImage().position());
    return cell;
}

void addCell(ListControl& list, const Ref<UIItemCell>& cell) {
    adaptToWindow(*cell);
    list.addItemCell(cell);
}

/// Empty for the newest open stage.
std::string stampOf(int mapId, int openMapId, int currentMapId) {
    // The newest open stage is tested first, so it has no stamp even while it is under way. With
    // stage 7 open and 5 under way, 4 gets fb_ytg, 5 gets fb_jxz and 8 gets fb_wkq.
    if (mapId == openMapId) return {};
    if (mapId == currentMapId) return "fb_jxz.png";
    return mapId < openMapId ? "fb_ytg.png" : "fb_wkq.png";
}

std::string rewardSlot(int number) {
    return format("fbjlwqPanel0%d", number);
}

}  // namespace

ChapterListScene::ChapterListScene(const ChapterChain& chain, float stageGap)
    : ChainScene{chain, "fuben.json"}, m_stageGap{stageGap} {}

void ChapterListScene::childCreator() {
    // The lists wait for this reply. Until then the sweep button is shown as if nothing were
    // cooling down.
    getData(m_chain.methods.progress);
    button("jrfb_Button").onRelease({this, &ChapterListScene::jrfb_ButtonReleaseEvent});
    button("gm_Button").onRelease({this, &ChapterListScene::gm_ButtonReleaseEvent});
    button("zdgjButton").onRelease({this, &ChapterListScene::zdgjButtonReleaseEvent});
    showSweepCoolDown(0);
    setDefaultRewards();
    showGold();
}

// Replies

void ChapterListScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;

    // The request codes come from the chain at run time, so they cannot be case labels.
    const CgiRequestMothed method = reply.code();
    if (method == m_chain.methods.progress) return onProgress(reply);
    if (method == m_chain.methods.enter) return onEntered(reply);
    if (method == m_chain.methods.buy) return onAttemptsBought(reply);
    if (method == m_chain.methods.sweep) return onSwept(reply);
    // The sweep is shown once doAll returns true; until then an equipment reply just removes the
    // loading layer.
    if (method == GetEquipInfo && m_reader.doAll(reply, method)) return cb_getEquipInfo();
    removeLoadingLayer();
}

void ChapterListScene::onProgress(const ResponseData& reply) {
    readProgress(reply);
    showAttempts(reply.getParam(6));
    if (m_nCurrentStatus != StageStatus::Completed) showSweepCoolDown(reply.number(8));
    // Later progress replies refresh the numbers and leave the existing lists alone. The progress
    // has to be read before this, as the cells are stamped from it.
    if (!m_chapterList) doResourcesInit();
    removeLoadingLayer();
}

void ChapterListScene::onEntered(const ResponseData& reply) {
    readProgress(reply);
    // Entering the newest open stage stores -1, so that the selection moves on as stages open.
    // With 12 open, entering 12 stores -1 and entering 9 stores 9.
    m_chain.rememberedStage() = m_nCurrentMapId == m_nOpenMapId ? kNoStage : m_nCurrentMapId;
    KelControls::writeConfigData();
    showAttempts(reply.getParam(6));
    const bool selected = m_chain.enteredStage == ChapterChain::EnteredStage::Selected;
    m_chain.makeStageScreen(selected ? m_nSelectedMapId : m_nCurrentMapId, m_nProgress)->runThisScene();
}

void ChapterListScene::onAttemptsBought(const ResponseData& reply) {
    // The first parameter is the gold spent; below 1, nothing was bought.
    if (reply.number(1) < 1) return;
    reduceRoleMoney(getRoleID(), EMONEY::Gold, reply.number(1));
    showAttempts(reply.getParam(2));
    showGold();
}

void ChapterListScene::onSwept(const ResponseData& reply) {
    // Just the low 16 bits count, so 65541 would name stage 5. Zero leaves the setting as it is.
    if (const auto stage = static_cast<std::uint16_t>(reply.number(3))) m_chain.rememberedStage() = stage;
    showAttempts(reply.getParam(1));
    showSweepCoolDown(reply.number(2));

    m_pSweptData = makeSweptData();
    m_pSweptData->DeSerialize(reply.getParamStr(1));
    std::vector<int> equipIds;
    for (const SweptItem& item : m_pSweptData->items) {
        if (isEquipmentInstance(item.id)) equipIds.push_back(item.id);
    }
    // Equipment icons need the fetched records, so the result waits for them. Without equipment,
    // or if the fetch returns false, it is shown at once.
    if (equipIds.empty() || !UDataReader::getSomeUserRecords(m_reader, GetEquipInfo, equipIds)) cb_getEquipInfo();
}

// The lists

void ChapterListScene::doResourcesInit() {
    m_chapterList = ListControl::create(
        UIExtScrollView::addTo(widget("ChapterPanel"), kChapterArea, ScrollDirection::Vertical), kChapterGrid);
    m_chapterList->addCellReleaseEvent({this, &ChapterListScene::chapterLCReleaseEvent});
    m_stageList = ListControl::create(UIExtScrollView::addTo(widget("Panel"), kStageArea, ScrollDirection::Horizontal),
                                      {kStageCell, {m_stageGap, 0}, E_LISTCONTROL_DIR::ColumnsFirst});
    m_stageList->addCellReleaseEvent({this, &ChapterListScene::instanceLCReleaseEvent});

    // Chapters are numbered from 1 without gaps: the first id that has no stages ends the list.
    for (int id = 1; !m_chain.table.mapIds(id).empty(); ++id) {
        addCell(*m_chapterList, createCell(id, kChapterGrid.cell, m_chain.table.buttonPicture(id), "fb_zz.png"));
    }

    int& remembered = m_chain.rememberedStage();
    // This writes to the setting itself: a remembered stage 30 becomes 12 if the role has opened
    // no more than 12. Negative values stay.
    remembered = std::min(remembered, m_nOpenMapId);
    const int chapterId = remembered > 0 ? m_chain.table.chapterOf(remembered) : m_nChapterId;
    // Turns a chapter number into a list index within bounds. Of 8 chapters, chapter 3 gives 2,
    // chapter 9 gives 7 and chapter 0 gives 0.
    const int index = std::max(std::min(chapterId, m_chapterList->getListSize()), 1) - 1;
    m_chapterList->selectItemCell(index);
    m_chapterList->scrollIndexVisible(index);
}

void ChapterListScene::updateInstanceListControl(int chapterId) {
    m_stageList->clearAllWidget();
    const int remembered = m_chain.rememberedStage();
    const int toSelect = remembered > 0 ? remembered : m_nOpenMapId;
    int openIndex = ListControl::kNone;
    for (const int mapId : stringSplitToInt(m_chain.table.mapIds(chapterId), ',')) {
        // Read before the cell is added, so it is the index the new cell will have.
        const int index = m_stageList->getListSize();
        addCell(*m_stageList, createStageCell(mapId));
        if (mapId == toSelect) m_stageList->selectItemCell(index);
        if (mapId == m_nOpenMapId) openIndex = index;
    }
    // If the newest open stage lies in another chapter, kNone is passed.
    scrollStages(*m_stageList, openIndex);
}

Ref<UIItemCell> ChapterListScene::createStageCell(int mapId) const {
    const Ref<UIItemCell> cell = createCell(mapId, kStageCell, "fb_fbk.png", "fb_fbk_zz.png");
    cell->setCellImage(g_getMapBGMini(mapId));
    cell->cellImage().setPosition(kThumbnail.centre());
    cell->setLabel(g_getMapName(mapId));
    cell->setLabelVisible(true);
    cell->cellLabel().setPosition(kStageNamePlace);
    cell->cellLabel().setFontSize(kStageNameSize);
    cell->cellLabel().setColor(kStageNameColor);

    auto& stamp = cell->addChild(make<ImageView>(stampOf(mapId, m_nOpenMapId, m_nCurrentMapId)), kStampZ);
    stamp.setName("ytgImageView");
    stamp.setPosition(kStampPlace);
    stamp.setVisible(mapId != m_nOpenMapId);

    auto& veil = cell->addChild(make<Panel>(kThumbnail.size), kVeilZ);
    veil.setName("blackPanel");
    veil.setPosition(kThumbnail.origin);
    veil.setBackgroundColor({0, 0, 0}, kVeilOpacity);
    // Locked stages are darkened, except one under way. The veil lies one level below the stamp,
    // which stays bright.
    veil.setVisible(mapId > m_nOpenMapId && mapId != m_nCurrentMapId);
    return cell;
}

void ChapterListScene::chapterLCReleaseEvent(ListControl& list) {
    const UIItemCell* cell = list.getSelectItemCell();
    if (!cell) return;
    // Rewards are cleared before the stages are filled in, because that can select a stage and
    // show its rewards, which a later clearing would hide.
    setDefaultRewards();
    updateInstanceListControl(cell->id());
    label("ChapterTitleLabel").setText(m_chain.table.name(cell->id()));
    image("IntancePicImageView").setPicture(m_chain.table.picture(cell->id()));
}

void ChapterListScene::instanceLCReleaseEvent(ListControl& list) {
    const UIItemCell* cell = list.getSelectItemCell();
    if (!cell) return;
    m_nSelectedMapId = cell->id();
    updateInstanceCell(m_nSelectedMapId);
}

void ChapterListScene::leftAndRightReleaseEvent(Widget& arrow) {
    // The arrows can be pressed before the first reply has built the list.
    if (!m_stageList) return;
    if (arrow.name() == "xfyButton") return m_stageList->scrollCellLeft();
    m_stageList->scrollCellRight();
}

void ChapterListScene::setDefaultRewards() {
    for (int number = 1; number <= kRewardSlots; ++number) {
        const Widget& slot = widget(rewardSlot(number));
        slot.image("RewardImageView").setVisible(false);
        slot.image("QualityImageView").setVisible(false);
    }
}

void ChapterListScene::updateInstanceCell(int mapId) {
    // A stage with fewer rewards than the last one would otherwise leave old icons behind.
    setDefaultRewards();
    for (int number = 1; const int itemId : stringSplitToInt(g_getInstanceRewards(mapId), ',')) {
        // Rewards past the sixth fall on slot 6, so of eight the last one listed stays visible
        // there.
        const Widget& slot = widget(rewardSlot(std::min(number++, kRewardSlots)));
        showReward(slot.image("RewardImageView"), slot.image("QualityImageView"), itemId);
    }
}

// The buttons

void ChapterListScene::jrfb_ButtonReleaseEvent() {
    if (m_nOpenMapId < m_nSelectedMapId) return ShowExcepMessage("当前副本未开启！");
    // Once a fight has been won in the stage under way, another stage cannot be started.
    if (m_nProgress >= 1 && m_nSelectedMapId != m_nCurrentMapId && m_nCurrentStatus != StageStatus::None) {
        return ShowExcepMessage("当前有未完成副本！");
    }
    // With no stage under way the server is asked first, and onEntered opens the screen. Otherwise
    // the stage opens at once with the fights already won.
    if (m_nCurrentMapId == 0) return getData({m_chain.methods.enter, m_nSelectedMapId});
    m_chain.makeStageScreen(m_nSelectedMapId, m_nProgress)->runThisScene();
}

void ChapterListScene::gm_ButtonReleaseEvent() {
    const std::string count = attemptsPerBuyText(m_chain.attemptsPerBuy);
    const auto dialog = UIDialog::show("quedingquxiao.json");
    dialog->label("TextArea")
        .setText(format("花费%d黄金，购买%s次%s次数。", kAttemptsGold, count.c_str(), m_chain.noun));
    dialog->addOkReleaseEvent({this, &ChapterListScene::gm_ConfirmButtonReleaseEvent});
}

void ChapterListScene::gm_ConfirmButtonReleaseEvent() {
    // Nothing is deducted here; onAttemptsBought does that with the sum in the reply.
    getData(m_chain.methods.buy);
}

void ChapterListScene::zdgjButtonReleaseEvent() {
    getData({m_chain.methods.sweep, m_nSelectedMapId});
}

// Counters and sweeps

void ChapterListScene::showAttempts(const std::string& left) {
    label("tili_CurrentLabel").setText(left);
    notifications().postNotification(m_chain.countNotification, left);
}

void ChapterListScene::showGold() {
    image("ImageView_hj").setVisible(true);
    label("label_shengyu_hj").setVisible(true);
    label("label_shengyu_hj").setText(heldMoneyText(EMONEY::Gold));
}

void ChapterListScene::showSweepCoolDown(int seconds) {
    // Without a sweep allowance for the role's VIP level, neither the button nor the countdown is
    // shown. With one, 90 seconds hide the button and start the countdown, and afterCountDown
    // calls this with 0 to bring the button back.
    const bool maySweep = getVipFuncMaxCount(getRoleID(), m_chain.sweep) > 0;
    const bool isCooling = maySweep && seconds > 0;
    button("zdgjButton").setVisible(maySweep && !isCooling);
    label("countdownLabel").setVisible(isCooling);
    startCountDown(label("countdownLabel"), isCooling ? seconds : kStopped);
}

void ChapterListScene::afterCountDown(int, float) {
    showSweepCoolDown(0);
}

void ChapterListScene::cb_getEquipInfo() {
    // Moving the data out empties the member, so a second call returns below and cannot add the
    // items twice.
    const std::unique_ptr<SweptData> swept = std::move(m_pSweptData);
    if (!swept) return;

    const auto dialog = UIDialog::show("fubentanchu_1.json");
    dialog->label("Label_zhangjie").setText(m_chain.table.name(m_chain.table.chapterOf(m_nSelectedMapId)));
    dialog->label("Label_fubenname").setText(g_getMapName(m_nSelectedMapId));

    for (int index = 0; const SweptItem& item : swept->items) {
        bag().addItems(item.id, item.num);
        // Items beyond the twelve slots are not drawn but still reach the bag, which is why the
        // loop goes on: of 15 items, 12 are shown and 15 added.
        if (index == kSweepSlots) continue;
        const Widget& slot = dialog->widget(format("item_%d", index++));
        showReward(slot.image("ImageView_item"), slot.image("ImageView_zbk"), item.id);
    }

    showStageMoney(*dialog, {{{"Label_jy", "Label_jyvalue"}, {"Label_yl", "Label_ylvalue"}}}, m_nSelectedMapId,
                   kRunsPerSweep);
    // Uses the same stage and run count as the labels above, so the role is paid what the dialog
    // shows.
    addStageMoney(m_nSelectedMapId, kRunsPerSweep);
    ShowOkMessage(format("消耗%d次副本次数", kRunsPerSweep));
}
