#include "client/Classes/Scenes/MainScene/MainScene.h"

using namespace engine;

MainScene::MainScene(std::string layout) : BaseScene{std::move(layout), Build::InBackground} {
    childCreator();
}

void MainScene::childCreator() {
    m_bgDataReader.getBgData();
}

void MainScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    if (showIfRefused(reply)) return;

    if (reply.code() == GetBackPack) return onBagPage(reply);
    if (m_userDataReader.doAll(reply, reply.code())) afterGetTaskList();
}

void MainScene::onBagPage(const ResponseData& reply) {
    if (m_bgDataReader.onGetBgData(reply)) UDataReader::getMyUserData(m_userDataReader, BGDataReader::getBgEquipIds());
}

void MainScene::afterGetTaskList() {
    m_bFirstEnter = false;
    removeLoadingLayer();
}
