#pragma once

#include <vector>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Scenes/Endless/EndlessMonster.h"

/// The endless challenge: stage after stage of five monsters, which the role fights, poisons and plunders as it walks
/// past them. The director owns it. A position counts a stage's monsters from 0.
class EndlessChallengesScene : public BaseScene {
public:
    EndlessChallengesScene();
    ~EndlessChallengesScene() override;

private:
    using StageData = EndlessChallengesNameSpace::GetEndlessChallengeInfoData;
    using Monsters = std::vector<engine::Ref<EndlessMonster>>;
    enum class Direction { Right = -1, Standing, Left };

    static constexpr char kAttackCompleted[] = "EndlessChallengesScene::onAttackCompletedNotification";

    // Taps, requests and replies: EndlessChallengesScene.cpp

    void childCreator() override;
    void onEnter() override;
    void afterCountDown(int index, float dt) override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;

    void onPoisonButton();
    void setPoisonMode(bool on);
    void onMonsterPush(int position);
    void onMonsterRelease(int position);
    void onIgnoreBattle();

    void onRefused(const ResponseData& reply);
    void onInfo(const ResponseData& reply);
    void onChallenged(const ResponseData& reply);
    void onPoisoned(const ResponseData& reply);
    void onMonsterReward(const ResponseData& reply);
    void onStageReward(const ResponseData& reply);
    void takeStage(const ResponseData& reply);
    void startCountDowns(int refreshSeconds, int challengeSeconds);

    bool isBusy() const { return m_actionStatus == BUSY; }
    /// A change of stage keeps the screen busy to its end, whatever replies come meanwhile.
    void becomeReady();
    /// Asks for the next stage if this one is finished.
    void goOn();
    /// Null unless the position has both a record and a figure.
    const EndlessMonster::Record* recordAt(int position) const;
    void unloadModels() const;

    // The stage rewards and the rankings: EndlessChallengesSceneBoards.cpp

    void updateStageReward();
    void layOutStageRewards();
    void addStageReward(int index, float x);
    void updateRankInfo();
    void onRankButton(engine::Widget& button);

    // The ground and the role's walk: EndlessChallengesSceneStage.cpp

    void buildStageView();
    void startClouds();
    void updateArmaturePanels();
    void addTouchArea(int position);
    void addRoleModel(int lastDefeated);
    void faceRole(Direction direction);
    void updateRoleStatusSchedule();
    bool hasReachedTarget() const;
    void attackTarget();
    void onAttackCompletedNotification() { m_isAttacking = false; }
    void movingRole(int position);
    void popReward();
    void onRewardPopped();
    void showNextStage(const std::string& json);
    void moveToNextStage();
    void scrollStage();
    void finishStageChange();

    StageData m_pInfoData;
    StageData m_nextStage;
    bool m_isStageFinished = false;
    bool m_isChangingStage = false;
    bool m_isPoisonMode = false;
    /// How many the bar holds.
    int m_stageRewardCount = 0;

    Monsters m_pMonsterWidgets;
    /// Those of the next stage, while it scrolls in.
    Monsters m_pMonsterWidgetsTemp;
    engine::Node* m_backgroundLayer = nullptr;
    engine::Node* m_cloudLayer = nullptr;
    engine::Node* m_stageLayer = nullptr;
    engine::Node* m_overlay = nullptr;
    engine::Node* m_touchAreas = nullptr;

    engine::Ref<engine::Node> m_roleLayer;
    engine::Ref<KelArmature> m_roleFigure;
    engine::Vec2 m_lastRolePosition{0, 0};
    Direction m_direction = Direction::Right;
    int m_target = 0;
    int m_lastDefeated = 0;
    bool m_isAttacking = false;
};
