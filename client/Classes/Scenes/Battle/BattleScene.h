#pragma once

#include <string>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"

/// Replays a fight that the server has resolved. The director owns it.
class BattleScene : public BaseScene {
public:
    enum class FightMode {
        /// The target is the key of a fight that has been fought.
        Replay = -1,
        /// The target is an encounter of `minglei_beast_info`, which the server is asked to fight.
        Encounter = 2,
    };
    /// Who opened the battle, and thus who is told of a victory.
    enum class Origin { Other = -1, MapButton = 0, Stage = 1, MainTask = 2, EliteStage = 3 };

    // Posted for the origin as soon as a victory is known.
    static constexpr char kStageWon[] = "InstanceScene::updateInstance";
    static constexpr char kEliteStageWon[] = "InstanceEliteScene::updateInstance";
    static constexpr char kMainTaskWon[] = "updateMainTask";

    BattleScene(int targetId, FightMode mode, Origin origin);

    /// For a replay, before it runs. The name is server text; a power replaces that of the record.
    void setEnemy(std::string level, std::string name, std::string power = {});

    /// The origin calls this once it has committed the victory, which lets the player skip a little later.
    static void reportCommitted();

private:
    int m_targetId;
    FightMode m_fightMode;
    Origin m_origin;
    std::string m_strEnemyLevel;
    std::string m_strEnemyName;
    std::string m_strEnemyPower;
};
