#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Scenes/Battle/BattleAction.h"
#include "client/Classes/Scenes/Battle/BattleArmatureWidget.h"

class NuqiPanel;

/// Replays a fight that the server has resolved: it works nothing out, and only shows what the record says. Whatever
/// that record holds, the replay reaches its ending. The director owns it.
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
    ~BattleScene() override;

    /// For a replay, before it runs. The name is server text; a power replaces that of the record.
    void setEnemy(std::string level, std::string name, std::string power = {});

    /// The origin calls this once it has committed the victory, which lets the player skip a little later.
    static void reportCommitted();

private:
    using Combatant = BattleArmatureWidget;
    using Side = BattleSideEnum;

    static constexpr char kSequenceCompleted[] = "BattleScene::onSequenceCompleted";
    static constexpr char kHit[] = "BattleScene::onDealEvadingAndUnderattack";
    static constexpr char kHitAfterSkill[] = "BattleScene::onDealEvadingAndUnderattackAfterSkill";
    static constexpr char kInstanceCompleted[] = "BattleScene::onInstanceCompleted";
    static constexpr char kShowEndButton[] = "BattleScene::onShowEndButtonNotification";
    static constexpr char kBattleEnd[] = "BattleScene::onBattleEnd";

    /// How far the action that is being played has come.
    struct Turn {
        BattleAction action;
        Combatant& actor;
        /// The fighters on the field among its targets, but for those that had fallen when their hit came.
        std::vector<int> targets{};
        /// The sites whose recorded losses have been applied.
        std::bitset<BattleSite::kCount> charged{};
        bool isActorReturning = false;
    };

    // Set-up: BattleScene.cpp

    void childCreator() override;
    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onGbClose() override;
    void showNames();
    void showRoundAndPowers();
    engine::ImageView& addBackdrop(const std::string& picture, int site);
    void addEndButton();
    void onFightBegun(const ResponseData& reply);
    void onRecordArrived(const ResponseData& reply);
    void reportOutcome() const;
    void doResourcesInit();
    void prepareFigures(std::span<const BattleNodeClass> nodes) const;
    void addBattleArmatureWidget(const BattleNodeClass& node);
    void createNuqiPanel(Side side);
    void removeBattleArmature();
    /// Null for an empty site and for a number that is no site.
    Combatant* combatantAt(int site) const;
    Combatant* fighterAt(int site) const;

    // The opening: BattleSceneOpening.cpp

    void doBattleReadyAnimation();
    void onSequenceCompleted(const std::string& text);
    engine::Ref<engine::Action> thenStep(engine::Ref<engine::Action> action, int step);
    void slideInGauges(float seconds);
    void fadeInShenbing(float seconds);
    void runFightersIn(float seconds);
    void leapBeastsIn();
    void showSkipAndRage(float seconds);
    void announceStart();

    // The replay: BattleScenePlayback.cpp

    void startActionsSchedule();
    bool isAllArmatureWaiting() const;
    void doABattleOnce(const BattleAction& action);
    void startFighter();
    void startBeast();
    void startShenbing();
    void onBattleWidgetEvent(engine::Armature& armature, engine::MovementEvent event, const std::string& movement);
    void onMovementStarted(const std::string& movement);
    void onMovementEnded(Combatant& combatant, const std::string& movement);
    void onActorArrived();
    void onBlowEnded();
    void placeBeastFigure(Combatant& beast);
    void onSkillEnded(Combatant& performer);
    void onReactionEnded(Combatant& target, const std::string& reaction);
    bool isDyingInThisAction(const Combatant& target) const;
    void returnActor();
    void postHits(int delayMs);
    void onDealEvadingAndUnderattack(const std::string& site);
    void onDealEvadingAndUnderattackAfterSkill(const std::string& site);
    Combatant* targetNamed(const std::string& site) const;
    void resolveHit(Combatant& target, const std::string& allyParticles);
    void passOver(Combatant& fallen);
    void initAndPlaySkillArmatureByName(Combatant& target);

    // What the record does to life, inner force, rage and buffs: BattleSceneEffects.cpp

    void doARound(int round);
    void attackerChangeNuqi();
    void aimChangeNuqi(int site);
    void onDealAntiHurtAnd_zhenqi();
    void updateAllStatusInBesiteAcation(int target);
    void chargeLosses(int site);
    void updateDamageHp(int amount, int site);
    void showDamageNumber(int amount, const Combatant& fighter);
    void updateRecoverHp(int amount, int site);
    void updateBuffersStatus(int site);
    void updateDeduct_zhenqi(int site);
    void updateExpend_zhenqi(int site);
    void updateRecover_zhenqi(int site);
    void changeZhenqi(Side side, std::int64_t change);
    void changeNuqi(Side side, std::int64_t change);
    void refreshNuqiPanel(Side side);

    // The ending: BattleSceneEnding.cpp

    static bool maySkipAtOnce();
    void onInstanceCompleted();
    void onShowEndButtonNotification();
    void onEndImmediatelyReleaseEvent();
    void playEnding();
    void onBattleEnd();

    int nTargetId;
    FightMode nFightMode;
    Origin nBattleFrom;
    std::string m_strEnemyLevel;
    std::string m_strEnemyName;
    std::string m_strEnemyPower;

    BattleData1 m_fighterData;
    BattleData2 m_siteData;
    BattleData3 m_skillData;
    BattleData4 m_befireData;
    BattleData5 m_roundData;
    std::string m_strLeftPower;
    std::string m_strRightPower;
    bool m_bWin = false;
    std::size_t m_nActionCount = 0;
    int m_nRoundTotal = 1;

    bool m_isEndingShown = false;
    bool m_bFirstStep = true;
    /// The action that is being played; their number once the ending has begun.
    std::size_t m_nActionStep = 0;
    std::optional<Turn> m_turn;
    /// The next round whose recovery is due. The first has none.
    int m_nRoundCounter = 2;
    int m_nLeftNuqi = 0;
    int m_nRightNuqi = 0;

    std::array<Combatant*, BattleSite::kCount> m_pBattleWidget{};
    engine::Armature* m_pOneSideSkillArmature = nullptr;
    engine::Armature* m_pFullScreenSkillArmature = nullptr;
    engine::ImageView* m_pBeastBackdrop = nullptr;
    engine::ImageView* m_pShenbingBackdrop = nullptr;
    /// Null for a side without a beast.
    NuqiPanel* m_pLeftNuqiPanel = nullptr;
    NuqiPanel* m_pRightNuqiPanel = nullptr;
    engine::Button* m_closeButton = nullptr;
};
