/*
 * Describes the story's chapters and the elite ones as two constant tables of requests, lookups,
 * limits and screen makers, so that shared screens can serve both by reading from a ChapterChain.
 * The functions below them handle a stage's result: money drops are paid and shown by the same
 * rule, and reward ids are turned into catalogue ids for their icons.
 */
#include "client/Classes/Scenes/Chapters/ChapterChain.h"

#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/MapData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Chapters/ChapterScene.h"
#include "client/Classes/Scenes/Chapters/InstanceScene.h"
#include "client/Classes/Utilities/Controls.h"
#include "client/KelData/Settings/Settings.h"

using namespace engine;

namespace {

// Gives each screen type a plain function, which is what the chain's function pointers can hold.
template <class Screen>
Ref<BaseScene> chapterScreen() {
    return make<Screen>();
}

template <class Screen>
Ref<BaseScene> stageScreen(int mapId, int progress) {
    return make<Screen>("fubenchangjing.json", mapId, progress);
}

/// A drop whose kind has no name is neither shown nor paid.
std::string dropName(int slot, int mapId) {
    return g_getMoneyDesc(g_getDropTypeFromMapDrop(slot, mapId));
}

}  // namespace

// The methods and table entries are matched by position, and many share a type, so two swapped
// entries would still compile. The remembered stage is a function because g_pConfigData must be
// read when it is called, not while this constant is initialised.
const ChapterChain kStoryChapters{
    .methods = {GetInstanceChapterId, EnterInstanceChapter, BuyChapterCount, SweptInstanceChapter, CommitInstance,
                GetInstanceChapterReward, QuitInstanceChapter},
    .table = {g_getChapterMapIds, g_getChapterName, g_getChapterPic, g_getChapterButtonPic, g_getChapterIdFromSys},
    .rememberedStage = []() -> int& { return g_pConfigData->mapId; },
    .countNotification = "MainScene::onUpdateChapterCountNotification",
    .noun = "普通副本",
    .sweep = E_VIP_U::StorySweep,
    .attemptsPerBuy = E_VIP_U::StoryAttemptsPerBuy,
    .cards = E_VIP_U::StoryRewardCards,
    .cardLevels = {1, 4, 7},
    .fightsPerStage = 1,
    .enemyTagOffset = 10000,
    .battleOrigin = BattleScene::Origin::Stage,
    .wonNotification = BattleScene::kStageWon,
    .enteredStage = ChapterChain::EnteredStage::Selected,
    .makeChapterScreen = chapterScreen<ChapterScene>,
    .makeStageScreen = stageScreen<InstanceScene>,
};

const ChapterChain kEliteChapters{
    .methods = {GetInstanceChapterEliteId, EnterInstanceElite, BuyChapterEliteCount, SweptInstanceChapterElite,
                CommitInstanceElite, GetInstanceEliteReward, QuitInstanceElite},
    .table = {g_getChapterEliteMapIds, g_getChapterEliteName, g_getChapterElitePic, g_getChapterEliteButtonPic,
              g_getChapterEliteIdFromSys},
    .rememberedStage = []() -> int& { return g_pConfigData->eliteMapId; },
    .countNotification = "MainScene::onUpdateChapterEliteCountNotification",
    .noun = "精英副本",
    .sweep = E_VIP_U::EliteSweep,
    .attemptsPerBuy = E_VIP_U::EliteAttemptsPerBuy,
    .cards = E_VIP_U::EliteRewardCards,
    .cardLevels = {2, 5, 8},
    .fightsPerStage = 3,
    .enemyTagOffset = 20000,
    .battleOrigin = BattleScene::Origin::EliteStage,
    .wonNotification = BattleScene::kEliteStageWon,
    .enteredStage = ChapterChain::EnteredStage::UnderWay,
    .makeChapterScreen = chapterScreen<ChapterEliteScene>,
    .makeStageScreen = stageScreen<InstanceEliteScene>,
};

void ChapterChain::resume(const ResponseData& progress, int fightsWon) const {
    // Parameters 3 and 5 are the same ones that ChainScene::readProgress takes as current stage
    // and status. A status outside the three cases opens nothing.
    const int mapId = progress.number(3);
    switch (StageStatus{progress.number(5)}) {
        case StageStatus::None: return makeChapterScreen()->runThisScene();
        case StageStatus::Entered:
        case StageStatus::Completed: return makeStageScreen(mapId, fightsWon)->runThisScene();
    }
}

void addStageMoney(int mapId, int runs) {
    for (int slot = 1; slot <= kMapDropSlots; ++slot) {
        if (dropName(slot, mapId).empty()) continue;
        // Five runs of a drop of 100 pay 500.
        addRoleMoney(getRoleID(), g_getDropTypeFromMapDrop(slot, mapId), runs * g_get_shuzhi_FromMapDrop(slot, mapId));
    }
}

void showStageMoney(const WidgetLookup& view, const std::array<MoneyDropLabels, 2>& labels, int mapId, int runs) {
    for (int slot = 1; slot <= kMapDropSlots; ++slot) {
        // Slots count from 1 and the array from 0, so kMapDropSlots must not exceed the two label
        // pairs.
        Label& name = view.label(labels[slot - 1].name);
        Label& amount = view.label(labels[slot - 1].amount);
        name.setText(dropName(slot, mapId));
        amount.setText(runs * g_get_shuzhi_FromMapDrop(slot, mapId));
        // The name's text decides whether the pair is shown, so it has to be set first.
        for (Label* label : {&name, &amount}) label->setVisible(!name.text().empty());
    }
}

bool isEquipmentInstance(int id) {
    // Zero stands for no item, and an id outside the catalogue names a single piece of equipment.
    return id != 0 && !isOriItemId(id);
}

int showReward(ImageView& icon, ImageView& frame, int id) {
    // The record of an equipment piece must have been fetched by now, since its catalogue id is
    // read from it.
    const int itemId = isEquipmentInstance(id) ? numberAt(id, EquipmentColumn::EquipId) : id;
    Controls::showItemIcon(icon, frame, itemId);
    icon.setVisible(true);
    frame.setVisible(true);
    return itemId;
}
