/*
 * Follows the growth of partners and beasts: talent, dan, astrolabe and the upgrades of a beast,
 * with their prices. Tests store config rows, call the model objects and read back the role's
 * money and the stored levels. The model objects hold an id and work on the shared tables, so a
 * change made through one call is seen by the next, and the order of the calls within a test
 * matters.
 */
#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/PartnerGrowth.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "tests/client/data/DataTest.h"

namespace {

using PartnerModel = DataTest;

TEST_F(PartnerModel, TalentSplitsIntoLevelsAndStages) {
    // Asked before any stage is stored, when a level would take 0 experience and could not be
    // divided by.
    EXPECT_EQ(getTalentLevelAndStage(5), TalentStep{}) << "no stages";
    EXPECT_EQ(getCurStageExp(5), 0);

    // Stage s takes 10 × s experience and s items, so a level takes 1360.
    using Stage = PartnerTalentStageColumn;
    for (int s = 1; s <= 16; ++s) put<Stage>(s, {{Stage::ItemNum, s}, {Stage::TalentStageExp, 10 * s}});
    for (int l = 1; l <= 13; ++l) put<PartnerTalentUpgradeColumn>(l, {{PartnerTalentUpgradeColumn::ItemId, 900 + l}});
    // Stages 1 to 15 take 1200, so 1359 is 159 into stage 16, and one more point starts level 2.
    // 1395 is 35 into level 2: 10 and 20 are used up, which leaves 5 in stage 3. The item follows
    // the level and its number the stage. 17680 is 13 full levels, after which the last item stays
    // with the cost 0.
    const struct {
        int talent;
        TalentStep step;
        int inStage;
        ItemCount cost;
    } cases[] = {
        {0, {1, 1}, 0, {901, 1}},        {10, {1, 2}, 0, {901, 2}},   {11, {1, 2}, 1, {901, 2}},
        {1359, {1, 16}, 159, {901, 16}}, {1360, {2, 1}, 0, {902, 1}}, {1395, {2, 3}, 5, {902, 3}},
        {17680, {14, 1}, 0, {913, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.talent);
        EXPECT_EQ(getTalentLevelAndStage(c.talent), c.step);
        EXPECT_EQ(getCurStageExp(c.talent), c.inStage);
        EXPECT_EQ(getTalentUpItemAndItemNum(c.talent), c.cost);
    }
}

TEST_F(PartnerModel, DanAndItsPrice) {
    for (int dan = 0; const int score : {100, 300, 600})
        put<PartnerStartsColumn>(++dan, {{PartnerStartsColumn::Score, score}});
    // A dan holds from its own score up to the next one, so 599 still gives 2. The last score has
    // no next one, and 600 gives 0.
    for (const auto& [score, dan] : {std::pair{0, 0}, {99, 0}, {100, 1}, {599, 2}, {600, 0}}) {
        EXPECT_EQ(getLevel(score), dan) << score;
    }
    // The prices follow 246.6 × level + 100, cut to a whole number: level 1 gives 346.6 and so
    // 346.
    for (const auto& [level, price] : {std::pair{1, 346}, {50, 12430}, {100, 24760}}) {
        put<RoleColumn>(kRole, {{RoleColumn::Level, level}});
        EXPECT_EQ(getTrainExpend(eParnterDanTrain::InnerForce), price);
    }
}

TEST_F(PartnerModel, QualitySetsColourCapAndCoefficient) {
    put<RoleColumn>(kRole, {{RoleColumn::Level, 1}});
    put<PartnerColumn>(31, {{PartnerColumn::PartnerId, 3}});
    put<PartnerTalentStageColumn>(1, {{PartnerTalentStageColumn::TalentStageExp, 10}});
    put<PartnerJobAttriColumn>(2, {{PartnerJobAttriColumn::Hp, 2}});
    put<PartnerLevelAttriColumn>(1, {{PartnerLevelAttriColumn::MidHp, 101}});
    // The middle tier of 101 shows the cut: × 0.4 gives 40 and × 1.6 gives 161. Quality 8 has a
    // colour and a cap but no coefficient, which gives -1. The unknown 9 falls back on the lowest
    // cap.
    const struct {
        int quality;
        engine::Color color;
        int talentCap;
        int life;
    } cases[] = {
        {1, TextColor::Grey, 40, 40}, {7, TextColor::Red, 100, 161}, {8, TextColor::Gold, 130, -1}, {9, {}, 40, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        put<PartnerInfoColumn>(3, {{PartnerInfoColumn::Quality, c.quality}, {PartnerInfoColumn::JobId, 2}});
        EXPECT_EQ(getPartnerQualityColorFromExternalID(31), c.color);
        EXPECT_EQ(getTotalTalentFromExternalID(31), c.talentCap);
        EXPECT_EQ(CRolePartner{31}.getBaseAttri(EBASEATTRI::Hp), c.life);
    }
}

TEST_F(PartnerModel, RosterAndRecruits) {
    using Roster = PartnerRecordeColumn;
    using Map = PartnerCaptureInfoColumn;
    // The ids come back in the order of the sites with the gaps left out, so 31 on site 2 precedes
    // 32 on site 10.
    put<Roster>(kRole, {{Roster::InwarPartner2, 32}, {Roster::Site2, 31}, {Roster::Site10, 32}});
    put<PartnerColumn>(32, {{PartnerColumn::RoleId, kRole}});
    put<Map>(1, {{Map::PartnerId2, 7}, {Map::PartnerId5, 9}});
    put<PartnerInfoColumn>(7, {{PartnerInfoColumn::PartnerName, "甲"}});
    put<PartnerInfoColumn>(9, {{PartnerInfoColumn::PartnerName, "乙"}});

    EXPECT_THAT(getPartnerIds(), testing::ElementsAre(31, 32));
    EXPECT_EQ(getInwarPartnerNum(), 2);
    EXPECT_TRUE(CRolePartner{32}.isInWar());
    // The empty places between the second and the fifth partner leave no extra separators.
    EXPECT_EQ(getMapPartnerNames(1), "甲、乙");
}

/// Star k costs 10 × k to light and k to refine, and a failure falls back to star 2.
class AstrolabeModel : public DataTest {
protected:
    AstrolabeModel() {
        using Config = PartnerAstrolabeConfigColumn;
        put<RoleColumn>(kRole, {{RoleColumn::Ganwu, 1000}});
        // An empty row for the calls to fill with stars.
        put<PartnerColumn>(partner.id());
        for (const int track : {10, 19, 20}) {
            put<PartnerSelfFateColumn>(track, {{PartnerSelfFateColumn::Ganwu, 7}});
            for (int k = 1; k <= 9; ++k)
                put<Config>(track, k, {{Config::StrengthGanwu, 10 * k}, {Config::RefineGanwu, k}, {Config::FailTo, 2}});
        }
    }

    void light(ECOMBATTRI track, int stars) {
        // The second argument is the result of the attempt: 100 lights the next star, and 0, as
        // used below, is a failure.
        for (int i = 0; i < stars; ++i) partner.strengthAstrolabe(track, 100);
    }
    // The Ganwu column set in the constructor is what getRoleMoney reports as inner force.
    static unsigned spent() { return 1000 - getRoleMoney(kRole, EMONEY::InnerForce); }

    CRolePartner partner{31};
};

TEST_F(AstrolabeModel, AFailureCostsTheFeeAndTheUpperStars) {
    light(ECOMBATTRI::Defence, 4);
    // The fifth star costs 50 although it fails, which brings the spending to 10 + 20 + 30 + 40 +
    // 50 = 150, and the track falls from 4 stars to 2.
    partner.strengthAstrolabe(ECOMBATTRI::Defence, 0);
    partner.refineAstrolabe(ECOMBATTRI::Defence, 2, 250);
    // There is no star 10, so nothing is changed or charged.
    partner.refineAstrolabe(ECOMBATTRI::Defence, 10, 999);

    EXPECT_EQ(partner.getMaxStarPos(ECOMBATTRI::Defence), 2);
    EXPECT_EQ(partner.getDataParam(PartnerColumn::AstrolabeDefProbability2), 250);
    // Star 1 has 100 and the refined star 2 has 250; 3.5 % is shown as 3.
    EXPECT_EQ(partner.getAstrolabeProbabilityAddPercent(ECOMBATTRI::Defence), "+3%");
    EXPECT_EQ(spent(), 150u + 2);
}

TEST_F(AstrolabeModel, SelfFateNeedsAFullTrackAndExactlyFifteenStars) {
    light(ECOMBATTRI::Attack, 10);
    EXPECT_EQ(spent(), 450u) << "there is no tenth star";
    ECOMBATTRI full{};
    EXPECT_FALSE(partner.canOpenSelfFate(full));
    // The full track is reported even though the answer is no, because 9 stars are not yet 15.
    EXPECT_EQ(full, ECOMBATTRI::Attack);

    light(ECOMBATTRI::Hp, 3);
    light(ECOMBATTRI::Defence, 3);
    // 9 + 3 + 3 stars make the fifteen. The 55 goes to the full track alone, 9 × 100 + 55 = 955,
    // for a fee of 7.
    partner.refineSelfFate(55);
    EXPECT_EQ(partner.getAstrolabeProbability(ECOMBATTRI::Attack), 955);
    EXPECT_EQ(partner.getAstrolabeProbability(ECOMBATTRI::Hp), 300);
    EXPECT_EQ(spent(), 450u + 120 + 7);

    // The sixteenth star ends the self fate, since fifteen is an exact number and not a minimum.
    light(ECOMBATTRI::Hp, 1);
    EXPECT_EQ(partner.getSelfFateType(), ECOMBATTRI::None);
    partner.resetAstrolabe();
    EXPECT_EQ(partner.getStarNum() + partner.getSelfFate(), 0);
}

using BeastModel = DataTest;

TEST_F(BeastModel, EachGrowthHasItsOwnPriceAndMoney) {
    using enum AnimalColumn;
    put<RoleColumn>(kRole, {{RoleColumn::Bluesoul, 100}, {RoleColumn::Purplesoul, 100}, {RoleColumn::Orangesoul, 5}});
    // A price stands in the row of the level to be reached: from level 1 the gas field and the
    // matrix pay by row 2, the skill at 99 by row 100.
    put<AnimalExpColumn>(2, {{AnimalExpColumn::BlueSoul, 20}, {AnimalExpColumn::OrangeSoul, 30}});
    put<SkillUpgradeExpendColumn>(100, {{SkillUpgradeExpendColumn::AnimalSkill, 100}});
    put<AnimalColumn>(41, {{RoleId, kRole}, {GasfiledLevel, 1}, {SkillLevel, 99}, {MatrixLevel, 1}});
    RoleAnimal beast{41};

    EXPECT_TRUE(beast.canUpgradeSkill());
    EXPECT_FALSE(beast.canUpgradeMatrix());
    beast.upgradeGasField();
    beast.upgradeSkill();
    // Upgrading does not ask canUpgradeMatrix again: the level rises to 2 even though 5 orange
    // souls cannot pay the 30, and the money is left as it was.
    beast.upgradeMatrix();

    EXPECT_EQ(getRoleMoney(kRole, EMONEY::BlueSoul), 80u);
    EXPECT_EQ(getRoleMoney(kRole, EMONEY::PurpleSoul), 0u);
    EXPECT_EQ(getRoleMoney(kRole, EMONEY::OrangeSoul), 5u) << "too little to charge";
    EXPECT_EQ(beast.getDataParam(MatrixLevel), 2u) << "but the server has confirmed it";
    EXPECT_FALSE(beast.canUpgradeSkill());
}

TEST_F(BeastModel, RosterWarBeastAndMatrixPosition) {
    put<AnimalRoleColumn>(
        kRole, {{AnimalRoleColumn::Site1, 40}, {AnimalRoleColumn::Site15, 41}, {AnimalRoleColumn::TrainerId, 1}});
    put<AnimalColumn>(41, {{AnimalColumn::RoleId, kRole}, {AnimalColumn::MatrixPos, 2}});
    RoleAnimals roster{kRole};
    RoleAnimal beast{41};

    // Sites are counted, so 40 counts although it has no record of its own.
    EXPECT_EQ(roster.getAnimalNum(), 2);
    roster.setWarAnimal(41);
    EXPECT_TRUE(beast.isInWar());
    // Naming the beast that is already at war sends it back.
    roster.setWarAnimal(41);
    EXPECT_FALSE(beast.isInWar());

    // The stored position was 2, so the 0 read next must come from this call.
    beast.SetMathixPos(1);
    EXPECT_EQ(beast.getDataParam(AnimalColumn::MatrixPos), 0u);
    EXPECT_EQ(beast.getMatrixAddValue(1), 0) << "it has no matrix";
}

}  // namespace
