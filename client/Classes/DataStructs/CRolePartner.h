#pragma once

#include <array>
#include <concepts>
#include <string>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/GameConstants.h"

/// A track of the astrolabe, by the id of the attribute combination that names it. The names here are those of the
/// track's columns in `partner_u`; the tracks raise speed, crit and hit, and toughness and evade.
enum class ECOMBATTRI { None = 0, Hp = 10, Attack = 19, Defence = 20 };

/// In the order of their columns.
inline constexpr std::array kAstrolabeTracks{ECOMBATTRI::Hp, ECOMBATTRI::Defence, ECOMBATTRI::Attack};
/// Stars are numbered from 1 and lit in their order.
inline constexpr int kStarsPerTrack = 9;
/// The self fate is open while one track is full and exactly this many stars are lit.
inline constexpr int kSelfFateStars = 15;

/// A view of one partner that a role owns. It holds only the extern id, so it stays valid across downloads. Without
/// the partner's row it reads 0 or "", unless a comment says otherwise, and changes nothing.
class CRolePartner {
public:
    CRolePartner() = default;
    explicit CRolePartner(std::integral auto externId) : m_externId(externId) {}

    void setID(int externId) { m_externId = externId; }
    int id() const { return m_externId; }
    explicit operator bool() const { return static_cast<bool>(row()); }

    int getDataParam(PartnerColumn column) const { return row().number(column); }
    bool setDataParam(PartnerColumn column, int value);
    /// Of the partner's kind.
    int getInfoInt(PartnerInfoColumn column) const { return info().number(column); }
    std::string getInfoStr(PartnerInfoColumn column) const { return info().text(column); }
    std::string getPartnerModel() const { return getInfoStr(PartnerInfoColumn::PartnerModel); }
    bool isInWar() const;

    /// By which the partner's quality scales its attributes.
    float getCoefficient() const;
    /// For `Hp` to `Speed`, at the role's level; -1 when anything is missing.
    int getBaseAttri(EBASEATTRI attribute) const;
    /// The dan score.
    int getTotalScore() const;

    /// -1 without the row.
    int getTalent() const;
    void setIncreasedTalent(int gain);
    static std::string getTalentLevelName(int level);
    static std::string getTalentStageName(int stage);
    static int getTalentItemId(int level);

    /// The highest star that is lit.
    int getMaxStarPos(ECOMBATTRI track) const;
    int getStarNum() const;
    /// The rate that one star gives.
    int getCurrentAstrolabeProbability(ECOMBATTRI track, int star) const;
    /// The rate of the whole track, with the self fate if it is on this one.
    int getAstrolabeProbability(ECOMBATTRI track) const;
    /// The same as it is shown: "+12%".
    std::string getAstrolabeProbabilityAddPercent(ECOMBATTRI track) const;

    /// `None` while the self fate is closed.
    ECOMBATTRI getSelfFateType() const;
    /// Sets `track` to a full track whenever there is one, even if the answer is false.
    bool canOpenSelfFate(ECOMBATTRI& track) const;
    /// Its rate; -1 without the row.
    int getSelfFate() const;

    /// Steps that the server has confirmed, with the rate that it rolled. The signed-in role pays in inner force. An
    /// attempt to light a star that rolled no rate has failed, and puts out the stars above its `fail_to`.
    void strengthAstrolabe(ECOMBATTRI track, int value);
    void refineAstrolabe(ECOMBATTRI track, int star, int value);
    void refineSelfFate(int value);
    void resetAstrolabe();

    /// Prices, chances and the ends of the range that is rolled; -1 for a star or a track that does not exist.
    static int getStrengthGanwuConsumption(ECOMBATTRI track, int star);
    static int getRefineGanwuConsumption(ECOMBATTRI track, int star);
    static int getStrengthProbability(ECOMBATTRI track, int star);
    static int getRefineProbability(ECOMBATTRI track, int star) { return getStrengthProbability(track, star); }
    static int getRefineHRangeProbability(ECOMBATTRI track, int star);
    static int getRefineTRangeProbability(ECOMBATTRI track, int star);
    static int getSelfFateRefineGanwu(ECOMBATTRI track);
    static int getSelfFateRefineHRangeProbability(ECOMBATTRI track);
    static int getSelfFateRefineTRangeProbabilit(ECOMBATTRI track);

private:
    Row<PartnerColumn> row() const { return rowAt<PartnerColumn>(m_externId); }
    Row<PartnerInfoColumn> info() const;

    int m_externId = 0;
};
