#pragma once

#include <array>

#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/Classes/Scenes/Ladder/tianti_InfoData.h"
#include "client/Classes/Widgets/RolePanel.h"

/// The ladder arena: a staircase on which the role challenges those above it, and knocks the beaten off. The director
/// owns the screen.
class tianti_Scene : public BaseScene {
public:
    tianti_Scene();

private:
    static constexpr int kStepCount = 9;
    /// As many as the ladder's top rankings, which are all shown together.
    static constexpr int kStepsInView = 5;
    static constexpr int kNoStep = -1;

    enum class FightResult { None = -1, Lost, Won };

    struct Step {
        engine::Widget* widget = nullptr;
        engine::Ref<RolePanel> panel;
    };

    void childCreator() override;
    void onEnter() override;
    void onGbClose() override;

    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onStandings(const ResponseData& reply);
    void onChallenged(const ResponseData& reply);
    void onChallengesBought(const ResponseData& reply);
    void onReward(const ResponseData& reply);

    void onRivalTapped(KelArmature& figure);
    void onBuyTapped();
    void onSkipTapped();
    void onDelaySetWaiting();
    void showCounters(const Roletianti& own);
    void showResult();
    void creditTao();

    // The staircase, in tianti_SceneSteps.cpp

    void bindSteps();
    /// Stands everyone where the snapshot has them.
    void buildLadder();
    void placePlayer(int step);
    void placeRival(int step, const Tiantilist& rival);
    void place(int step, LadderFigure figure);
    void clearStep(int step);
    int stepOf(int roleId) const;
    int rank() const;

    /// Those whom the slide will bring into view.
    void placeRivalsAboveTarget();
    void jumpToRival();
    void strike();
    void onDelayUnderattacking();
    void endKnockOff();
    void slide(int steps);
    void rotate(int steps);
    void becomeReady();

    /// The lowest first.
    std::array<Step, kStepCount> m_steps;
    std::array<engine::Vec2, kStepCount> m_stepPositions{};
    tianti_InfoData m_snapshot;
    int m_ownStep = 0;
    int m_targetStep = kNoStep;
    int m_previousRank = 0;
    Tiantilist m_rival;
    /// Until it is shown.
    FightResult m_fightResult = FightResult::None;
    /// What the server has credited for the last fight, and the client not yet.
    unsigned m_taoDue = 0;
    /// From the jump to the end of the slide.
    bool m_isClimbing = false;
    /// The strike is on its way to the rival.
    bool m_isStriking = false;
};
