/*
 * Takes a reply through the steps that activity screens share: a refusal ends early, and a success
 * reaches `onReply` before any redraw, because `refreshUI` draws from the records that `onReply`
 * changes.
 */
#include "client/Classes/Scenes/Activities/ActivityScene.h"

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/ItemData.h"

using namespace engine;

void ActivityScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;
    onReply(reply);
    if (redrawsAfter(reply.code())) return doResourcesInit();
    removeLoadingLayer();
}

void ActivityScene::doResourcesInit() {
    refreshUI();
    removeLoadingLayer();
}

void ActivityScene::addGain(int id, int count, const std::string& equipmentRecord) {
    if (!isOriItemId(id)) putJsonRecToDataset(equipmentRecord, equip_uInstance());
    bag().addItems(id, count);
}
