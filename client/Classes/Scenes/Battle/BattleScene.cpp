#include "client/Classes/Scenes/Battle/BattleScene.h"

#include "client/KelData/KelNotificationQueue.h"

BattleScene::BattleScene(int targetId, FightMode mode, Origin origin)
    : BaseScene{"BattleScene.json", Build::InBackground}, m_targetId{targetId}, m_fightMode{mode}, m_origin{origin} {}

void BattleScene::setEnemy(std::string level, std::string name, std::string power) {
    m_strEnemyLevel = std::move(level);
    m_strEnemyName = std::move(name);
    m_strEnemyPower = std::move(power);
}

void BattleScene::reportCommitted() {
    KelNotificationQueue::sharedNotificationQueue().postNotificationDelay("BattleScene::onInstanceCompleted", {}, 5000);
}
