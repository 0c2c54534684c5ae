#pragma once

#include <array>

#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/PartnerGrowth.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "engine/particles/Particles.h"

/// The cultivation of one partner, opened from the roster: talent, dan and astrolabe, as three panels of a strip that
/// slides. The server decides every outcome, and the screen applies it to the partner's row and the role's money.
class PartnerConsolidationScene : public BaseScene {
public:
    /// The panels, from left to right.
    enum class Mode { Talent = 1, Dan, Astrolabe };

    PartnerConsolidationScene(std::string layout, Mode mode, int externId);

private:
    /// One of the scores that dan training changes.
    struct Trained {
        /// Whether the latest training included it.
        bool selected = false;
        /// What that training rolled, until it is saved or cancelled.
        int pending = 0;
    };

    static constexpr int kTrainedScores = 5;
    /// In place of a star's number.
    static constexpr int kSelfFate = -100;

    void onProcessNetworkData(engine::Object* sender, engine::String* text) override;
    void onRefused();

    void bindTabs();
    void headerButton(engine::Widget& tab);
    void slideTo(Mode mode);
    bool isBusy() const { return m_actionStatus == BUSY; }
    void setIdle() { m_actionStatus = WAITING; }
    void showPartner(const char* icon, const char* name);
    static void playOutcome(bool success);

    // Talent
    void initTalentPanel();
    void UpdateTalentUI();
    void showTalentMaterial(int talent);
    void enableTalentButtons(bool enabled);
    void requestTalent(int steps);
    void onTalentRaised(const ResponseData& reply);

    // Dan
    void initDanPanel();
    void danweiCheckSelectReleaseEvent(engine::Widget& tick);
    void danweiButtonReleaseEvent();
    void danweiSaveButtonReleaseEvent();
    void danweiCancelButtonReleaseEvent();
    void onDanRolled(const ResponseData& reply);
    void onDanSaved(const ResponseData& reply);
    void enableDanButtons();
    void showDanButtons(bool rollPending);
    void dropRoll();
    long long pendingSum() const;
    void refreshDanUI();
    void showDanProgress();
    void showDanScores();

    // Astrolabe: choosing and acting
    void initAstrolabePanel();
    void chooseTrack(ECOMBATTRI chosen);
    void chooseStar(int number);
    void chooseSelfFate();
    void requestStarAction();
    void askToReset();
    void confirmReset();
    void closeResetQuestion();
    void onStarRefined(const ResponseData& reply);
    void onStarStrengthened(const ResponseData& reply);
    void onSelfFateRefined(const ResponseData& reply);
    void onAstrolabeReset();
    int litStars() const { return m_partner.getMaxStarPos(m_track); }

    // Astrolabe: what is shown
    engine::Widget& star(int number) const;
    void panel3ActionEvent();
    void onStarsLanded();
    void finishEntrance();
    void flashStar(int number, const char* picture, engine::Callback<> done);
    void lightenStarLen(int number);
    void starsActivatedDisplay(int lit);
    void moveCursor(const char* picture, engine::Vec2 place);
    void enableActionButtons(bool enabled);
    void showSelfFateState(const std::string& activeText);
    std::string selfFateBonus() const;
    void updateAttriProbability();
    /// Shows the cost and the chances of raising the star, held to the stars that a track has.
    void updateProperty(int star);
    void updateSelfProperty();
    void showAstrolabeAttributes();

    CRolePartner m_partner;

    eParnterDanTrain m_trainKind = eParnterDanTrain::InnerForce;
    std::array<Trained, kTrainedScores> m_trained;

    ECOMBATTRI m_track = ECOMBATTRI::Attack;
    int m_selectedStar = 1;
    /// Where the layout has the stars, which wait above the screen until their entrance.
    std::array<engine::Vec2, kStarsPerTrack> m_starPlaces{};
    bool m_starsHaveEntered = false;
    engine::Particles& m_sparks;
};
