// Using the items of the bag.

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/Bag/UsableItems.h"
#include "client/Classes/Scenes/Bag/bg_Scene.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/Settings/Settings.h"
#include "client/KelData/Settings/Sound.h"

using namespace engine;

namespace {

enum CompanionToken { kPartnerToken = 1, kBeastToken };

/// By activity number, from 1.
constexpr const char* kAttemptNames[] = {"江湖次数", "闯荡次数", "天命所归次数", "摇钱树次数", "天梯次数"};

constexpr int kMostKindsInBox = 3;
// In a box reply the counts are in fields 4 to 6 and the ids in fields 7 to 9, so kind 1 has its
// count in field 5 and its id in field 8.
constexpr int kFirstCountField = 4;
constexpr int kFirstIdField = 7;

}  // namespace

void bg_Scene::useOne() {
    if (!selectedCell()) return ShowExcepMessage("请先选择有道具的格子，然后使用！");
    doNewBieGuideAStep(false, GuideStep::CloseBag);
    use(1);
}

void bg_Scene::useBatch() {
    const EquipCell* cell = selectedCell();
    if (!cell) return ShowExcepMessage("请先选择有道具的格子，然后使用!");

    const int count = cell->item()->count;
    const auto dialog = UIDialog::show("BatchUse.json", EDIALOG_TYPE::Value);
    dialog->widget("PanelBatchTips").setPosition(KelUtilities::autoPoint(725, 142));
    dialog->setValue(1, count, count);
    dialog->label("LabelTipItemName").setText(cell->cellLabel().text());
    for (const char* name : {"LabelDialogValue", "LabelTipItemName", "LabelTipItemNameCaption", "LabelTipItemCount"}) {
        dialog->label(name).setColor(TextColor::Mint);
    }
    dialog->image("ImageViewCellItem").setPicture(cell->cellImage().picture());
    dialog->image("ImageViewCellItemQuality").setPicture(cell->qualityImageName());
    dialog->addOkReleaseEvent({this, &bg_Scene::tipUseButtonRelease});
}

void bg_Scene::tipUseButtonRelease(UIDialog& dialog) {
    use(dialog.value());
}

// Looks the cell up again, since for a batch this runs after the dialog has been answered. Without
// an item, or with one that has no use, nothing is sent. The count in the bag changes when the
// reply comes, through reduceUsedItems.
void bg_Scene::use(int count) {
    const EquipCell* cell = selectedCell();
    if (const ItemUse* way = cell ? useOf(*cell->item()) : nullptr) getData({way->method, cell->item()->itemId, count});
}

void bg_Scene::onBoxOpened(const ResponseData& reply) {
    std::vector<std::pair<int, int>> gains;
    for (int kind = 0; kind < std::min(reply.number(3), kMostKindsInBox); ++kind) {
        const int id = reply.number(kFirstIdField + kind);
        const int count = reply.number(kFirstCountField + kind);
        if (id == 0 || count <= 0) continue;

        // A piece with an id of its own needs its record stored before addItems makes a BgData
        // from that id. The parameter number follows the slot in the reply, so skipped slots do
        // not shift it.
        if (!isOriItemId(id)) putJsonRecToDataset(reply.getParamData(kind + 1), equip_uInstance());
        addItems(id, count);
        gains.emplace_back(id, count);
    }
    // The opened box still holds its cell while the gains are placed, so a new stack goes to
    // another cell.
    reduceUsedItems(reply.number(2));
    dlgOpenBox(gains);
    Sound::playEffect(g_pConfigData->songs.openBox);
}

void bg_Scene::onConvertedToMoney(const ResponseData& reply) {
    reduceUsedItems(reply.number(2));
    addRoleMoney(getRoleID(), EMONEY{reply.number(3)}, reply.number(4));
}

void bg_Scene::onConvertedToCompanion(const ResponseData& reply) {
    reduceUsedItems(reply.number(2));
    // The kind is looked up by the item id in the reply, because reduceUsedItems may already have
    // dropped the item from the bag and cleared the selection.
    switch (itemGetDataParam(reply.number(1), ItemsInfoColumn::SubType)) {
        case kPartnerToken:
            putJsonRecToDataset(reply.getParamData(1), Partner_RecordInstacne());
            putJsonRecToDataset(reply.getParamData(2), Partner_UInstacne());
            dlgGetPartner(reply.number(3));
            return;
        case kBeastToken:
            putJsonRecToDataset(reply.getParamData(1), animals_uInstance());
            putJsonRecToDataset(reply.getParamData(2), animal_uInstance());
            dlgGetAnimal(reply.number(3));
            return;
        default: return;
    }
}

void bg_Scene::onConvertedToAttempts(const ResponseData& reply) {
    reduceUsedItems(reply.number(2));
    const int activity = reply.number(3);
    // Activities count from 1 to 5: number 3 reads kAttemptNames[2], while 0 or 6 gets the error
    // message. The used items have been taken off by then.
    if (activity < 1 || activity > std::ssize(kAttemptNames)) return ShowExcepMessage("返回的活动序号不对！");
    ShowPropertyMessage(kAttemptNames[activity - 1], reply.number(4));
}

// Works on the selected cell. Using 2 of 5 leaves 3 and keeps the selection, so the player can go
// on from the same panel. Using all 5 discards the item, and its detail panel closes with it.
void bg_Scene::reduceUsedItems(int count) {
    EquipCell* cell = selectedCell();
    if (!cell || count <= 0) return;

    if (int& left = cell->item()->count; count < left) {
        left -= count;
        return cell->countLabel().setText(left);
    }
    discard(*cell);
    m_selectedPos = ListControl::kNone;
    changeUIState(EUISTATE::Browsing);
}

void bg_Scene::addItems(int id, int count) {
    if (!isOriItemId(id)) {
        const auto piece = make<BgData>(id, 1);
        piece->setDataType(BgData::Kind::Equipment);
        addToEmptyCell(piece);
        return;
    }

    for (int index = 0; index < m_grid->getListSize() && count > 0; ++index) {
        EquipCell& cell = *EquipCell::at(*m_grid, index);
        if (!cell.item() || cell.item()->id() != id) continue;
        // The call returns what did not fit. If a stack has room for 4 and 10 come in, 6 go on to
        // the next stack with the same id, and what is left after the last one starts new stacks
        // below.
        count = cell.item()->fullSysItemsInOneCell(id, count);
        cell.countLabel().setText(cell.item()->count);
    }
    while (count > 0) {
        const auto stack = make<BgData>(id, 0);
        stack->setDataType(BgData::Kind::Item);
        count = stack->fullSysItemsInOneCell(id, count);
        if (!addToEmptyCell(stack)) return;
    }
}

/// Without an empty cell the item is still in the bag, and shows when the grid is next built.
bool bg_Scene::addToEmptyCell(const Ref<BgData>& item) {
    BgDataManager& bag = *BgDataManager::instance();
    bag.addBgDataDynamic(item);

    auto* cell = dynamic_cast<EquipCell*>(m_grid->getFirstEmptyItemCell());
    // Locked cells are empty too, so the first empty cell can lie past the capacity, and then no
    // unlocked cell is free.
    if (!cell || m_grid->getItemCellPos(cell) >= bag.maxCapacity()) {
        KEL_LOG("get empty cell fail!");
        return false;
    }
    showInGrid(*cell, item.get());
    // Empty unlocked cells are not selectable, so a cell that receives an item has to be made
    // selectable again.
    cell->setSelectable(true);
    return true;
}
