/*
 * Adds up the attributes of a role, its partner and its beast from small hand-made records and
 * checks the totals and the combat power made from them. The Team fixture fills the tables in its
 * constructor, and the calculators then read them by the ids that link the records. Since one
 * record feeds several results, a changed number in a put function moves the expected values of
 * several tests. The later tests need few records and use the plain DataTest fixture.
 */
#include "client/Classes/DataStructs/CombatPower.h"
#include "client/Classes/DataStructs/CombinedAttributes.h"
#include "client/Classes/DataStructs/CommonData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/MeridiansData.h"
#include "tests/client/data/DataTest.h"

using testing::ElementsAre;

namespace {

constexpr int kBothAttacks = 16;
constexpr int kHelmet = 100001;
constexpr int kSword = 100002;
constexpr int kGem = 800;
constexpr int kPartner = 31;
constexpr int kBeast = 41;

// Lists the values in the order of kFightAttributes, on which the positions in the expected lists
// depend. Life comes first, then outer and inner attack, outer and inner defence.
std::vector<int> fightValues(const CombinedAttributes& attributes) {
    std::vector<int> values;
    for (const EBASEATTRI attribute : kFightAttributes) values.push_back(attributes.getAttriData(attribute));
    return values;
}

/// A team of level 10 that draws on every source of attributes.
class Team : public DataTest {
protected:
    Team() {
        using Combination = AttriCombineColumn;
        // Combination n stands for the nth attribute alone, so the type numbers 1 to 15 in the
        // records below can be read as positions in the expected lists.
        for (int id = 1; id <= 15; ++id) put<Combination>(id, {{nthColumn(Combination::Hp, id), 1}});
        // Adds one value to two attributes at once, which the gem and the beast's gas field make
        // use of.
        put<Combination>(kBothAttacks, {{Combination::Outattack, 1}, {Combination::Inattack, 1}});

        putRole();
        putEquipment();
        putMeridians();
        putSkills();
        putPartner();
        putBeast();
    }

    static void putRole() {
        using enum RoleLevelAttriColumn;
        put<RoleColumn>(kRole, {{RoleColumn::Level, 10}});
        put<RoleLevelAttriColumn>(
            10, {{Hp, 1000}, {Outattack, 100}, {Inattack, 80}, {Outdef, 50}, {Sudu, 20}, {Bengjia, 4}});
    }

    static void putEquipment() {
        using enum EquipmentColumn;
        using Item = ItemsInfoColumn;
        using Prefix = EquipPrefixColumn;
        put<Item>(501, {{Item::ItemType, 1}, {Item::Expend, "1,1,1,200"}});
        put<Item>(502, {{Item::ItemType, 1}, {Item::Expend, "1,5,2,60"}});
        // After the first two numbers come pairs of combination and value: 10 on both attacks and
        // 3 on the eighth attribute.
        put<Item>(kGem, {{Item::ItemType, 8}, {Item::Expend, "1,5,16,10,8,3"}});
        put<Prefix>(1, {{Prefix::AttriType1, 1}, {Prefix::AttriType2, 4}});
        put<Prefix>(2, {{Prefix::AttriType1, 2}, {Prefix::AttriType2, 6}});
        put<EquipmentColumn>(kHelmet, {{EquipId, 501},
                                       {BaseAttriType, 1},
                                       {BaseAttriV, 200},
                                       {PreifxId, 1},
                                       {PreifxV1, 50},
                                       {PreifxV2, 7},
                                       {HpStar, 10}});
        // The 2500 is a further 25 % on the base value. Together with the 25 % from the meridians
        // it makes 60 × 1.5 = 90.
        put<EquipmentColumn>(kSword, {{EquipId, 502},
                                      {BaseAttriType, 2},
                                      {BaseAttriV, 60},
                                      {PreifxId, 2},
                                      {PreifxV1, 11},
                                      {PreifxV2, 5},
                                      {CritStar, 2},
                                      {Inlay5, kGem},
                                      {CuilianLevelPercent, 2500}});
        put<EquipmentDressColumn>(kRole,
                                  {{EquipmentDressColumn::Site1, kHelmet}, {EquipmentDressColumn::Site5, kSword}});
    }

    /// The weapon gains 25 %, the helmet 15 %, and two of the three suits are unlocked.
    static void putMeridians() {
        using enum MeridiansSuitColumn;
        // The empty row is stored first and then filled by the loop.
        put<MeridiansColumn>(kRole);
        // The counter runs from 1 to 8 along the levels. Each level of a meridian gives 5 % to its
        // equipment type: meridian 1 at level 5 gives the weapon 25 %, meridian 2 at level 3 gives
        // the helmet 15 %.
        for (int meridian = 0; const int level : {5, 3, 7, 3, 9, 4, 6, 8})
            CRoleMeridians{kRole}.setLevel(++meridian, level);
        put<MeridiansInfoColumn>(1, {{MeridiansInfoColumn::EffectEquipType, 5}});
        put<MeridiansInfoColumn>(2, {{MeridiansInfoColumn::EffectEquipType, 1}});
        // A suit is unlocked when the lowest meridian has reached its level. The lowest is 3, so
        // suits 1 and 2 add 25 % life each, and suit 3, which needs 5, adds nothing.
        put<MeridiansSuitColumn>(1, {{MeridiansSuitLv, 2}, {AddAttirCombineId, 1}, {AddAttirPercent, 2500}});
        put<MeridiansSuitColumn>(2, {{MeridiansSuitLv, 3}, {AddAttirCombineId, 1}, {AddAttirPercent, 2500}});
        put<MeridiansSuitColumn>(3, {{MeridiansSuitLv, 5}, {AddAttirCombineId, 2}, {AddAttirPercent, 5000}});
    }

    /// The passive skill gives 30 outer defence at level 2.
    static void putSkills() {
        using Skill = SkillInfoColumn;
        using Own = RoleSkillColumn;
        put<Skill>(101, {{Skill::AordType, 1}, {Skill::Autoskill1, 1}, {Skill::Autoskill1ShuzhiId, 1}});
        // The value id is the row for level 1, so level 2 reads row 2 with its 30. The 4 is outer
        // defence.
        put<Skill>(205, {{Skill::AordType, 2}, {Skill::Autoskill2, 4}, {Skill::Autoskill2ShuzhiId, 1}});
        put<AutoskillShuzhiColumn>(2, {{AutoskillShuzhiColumn::Shuzhi1, 30}});
        put<Own>(kRole, {{Own::SkillSite4, 101}, {Own::ASkillList, "101,3"}, {Own::DSkillList, "205,2"}});
    }

    static void putPartner() {
        using enum PartnerColumn;
        using Info = PartnerInfoColumn;
        using Job = PartnerJobAttriColumn;
        using Tiers = PartnerLevelAttriColumn;
        using Dan = PartnerStartsColumn;
        using Skills = PartnerSkillColumn;
        // Job 2 picks a tier for each attribute: 3 the high one, 2 the middle, 1 the low. Life is
        // therefore 500, and the low 100 is there to be passed over.
        put<Info>(3, {{Info::Quality, 4}, {Info::JobId, 2}, {Info::MasterSkillId, 101}});
        put<Job>(2, {{Job::Hp, 3}, {Job::Outattack, 2}, {Job::Sudu, 1}});
        put<Tiers>(10, {{Tiers::LowHp, 100}, {Tiers::HighHp, 500}, {Tiers::MidOutattack, 50}, {Tiers::LowSudu, 25}});
        // The two scores of the partner, 60 and 40, add up to exactly 100, which reaches the first
        // dan but not the second at 300.
        put<Dan>(1, {{Dan::Score, 100}, {Dan::Hp, 100}, {Dan::Attack, 10}, {Dan::Def, 6}});
        put<Dan>(2, {{Dan::Score, 300}});
        // With a single stage of 50, each 50 talent is a whole level; 250 gives 5 levels of 5 %.
        put<PartnerTalentStageColumn>(1, {{PartnerTalentStageColumn::TalentStageExp, 50}});
        put<PartnerColumn>(kPartner, {{PartnerId, 3},
                                      {Talent, 250},
                                      {DuanweiMingzhong, 60},
                                      {DuanweiSpeed, 40},
                                      {AstrolabeHpProbability1, 5000}});
        put<Skills>(kPartner,
                    {{Skills::DSkillSite3, 205}, {Skills::ASkillList, "101,2"}, {Skills::DSkillList, "205,2"}});
        put<PartnerRecordeColumn>(kRole, {{PartnerRecordeColumn::InwarPartner2, kPartner}});
    }

    static void putBeast() {
        using enum AnimalColumn;
        using Info = AnimalInfoColumn;
        put<Info>(5, {{Info::GasfieldLv, 1}, {Info::MatrixmethodLv, 2}, {Info::Quality, 5}});
        put<AnimalGasfieldColumn>(
            1, {{AnimalGasfieldColumn::AttriType1, kBothAttacks}, {AnimalGasfieldColumn::Value1, 1}});
        put<AnimalArrayColumn>(2, {{AnimalArrayColumn::AttriType3, 1}, {AnimalArrayColumn::Value3, 4}});
        // These 12 go to both attacks through combination 16, and the 300 in the next row to life.
        put<AnimalShuxingColumn>(1, {{AnimalShuxingColumn::GongfangGao1, 12}});
        put<AnimalShuxingColumn>(2, {{AnimalShuxingColumn::HpGao1, 300}});
        put<AnimalColumn>(kBeast, {{AnimalId, 5}, {GasfiledLevel, 1}, {SkillLevel, 11}, {MatrixLevel, 2}});
        put<AnimalRoleColumn>(kRole, {{AnimalRoleColumn::AnimalInwar, kBeast}});
    }
};

// Each sum is cut, not rounded: 1289 × 1.5 is 1933.5 and gives 1933. Inner attack is 80 + 10 from
// the gem. The eighth value, 5, is the star's 2 plus the gem's 3.
TEST_F(Team, RoleAttributes) {
    // Life: (1000 + 229 + 50 + 10) × 1.5, since 200 × 1.15 falls just short of 230 in double precision.
    // Outer attack: 100 + 60 × 1.5 + 10 from the gem + the last prefix twice. Outer defence: 50 + 7 + 30.
    EXPECT_THAT(fightValues(CRoleCombAttri{kRole}), ElementsAre(1933, 222, 90, 87, 0, 10, 0, 5, 0, 20, 4, 0, 0, 0, 0));
    EXPECT_THAT(fightValues(CRoleCombAttri{0}), testing::Each(0));
}

// Life is (500 × 0.8 + 100 from the dan) × 1.25 = 625, so the dan is added before the talent's
// percentage. Outer defence is (6 + 30 from the skill) × 1.25 = 45, and speed (25 × 0.8 + 40) ×
// 1.5 = 90.
TEST_F(Team, PartnerAttributes) {
    // Quality 4 gives 0.8 of the tiers, the talent 25 % on the first five, and the astrolabe 50 % on speed.
    EXPECT_THAT(fightValues(CPartnerBeginCombAttri{kRole, kPartner}),
                ElementsAre(625, 62, 12, 45, 7, 60, 0, 0, 0, 90, 0, 0, 0, 0, 0));

    // The talent counts up to 7 levels of 50: 500 × 1.35.
    rowAt<PartnerColumn>(kPartner).set(PartnerColumn::Talent, 9000);
    EXPECT_EQ(CPartnerBeginCombAttri(kRole, kPartner).getAttriData(EBASEATTRI::Hp), 675);
    EXPECT_THAT(fightValues(CPartnerBeginCombAttri{kRole, 0}), testing::Each(0));
}

TEST_F(Team, CombatPower) {
    // Life counts 0.33 a point, so 1933 gives 637. Armour break counts 5, and the other attributes
    // count 1 and sum to 434. The 79 comes on top of the attributes.
    EXPECT_EQ(getRoleCombat(kRole), 637 + 434 + 5 * 4 + 79);
    // 206 is 0.33 × 625, cut, and 276 the sum of the other attributes.
    EXPECT_EQ(getPartnerCombat(kRole, kPartner), 206 + 276 + 30);
    // 99 is 0.33 × 300 life, and 24 the 12 on both attacks.
    EXPECT_EQ(getAnimalCombat(kBeast), 99 + 24 + 753);
    // 1170 for the role, 512 for the partner and 876 for the beast.
    EXPECT_EQ(getTotalCombat(kRole), 2558);
}

TEST_F(Team, EquipmentPowerLeavesOutPrefixesAndCombinations) {
    // 60 × 1.25 = 75, with the star's 2 and the gem's 3; the gem's 10 on both attacks is a
    // combination and is left out. The flag adds the gain from the meridians, which makes 90 of
    // the 75.
    EXPECT_EQ(getEquipmentCombat(kSword, false), 75 + 2 + 3);
    EXPECT_EQ(getEquipmentCombat(kSword, true), 90 + 2 + 3);
    // An item id works without an owned piece: the 200 life in its Expend count 0.33 each.
    EXPECT_EQ(getEquipmentCombat(501, true), 66);
    EXPECT_EQ(getEquipmentCombat(kGem, true), 0);

    // An empty row takes everything off, so the same call gives no gain from the meridians.
    put<EquipmentDressColumn>(kRole);
    EXPECT_EQ(getEquipmentCombat(kSword, true), 80) << "in the bag";
}

TEST_F(Team, WildRecordsWrapButDoNoHarm) {
    // The column argument just selects the table by its type; its value is not used. All columns
    // of the row get the same text.
    const auto fill = [](auto column, unsigned id, const char* value) {
        dbDataSet* table = tableOf(column);
        table->store(id, Record{std::vector<std::string>(table->columnCount(), value)});
    };
    for (const char* value : {"-1", "2147483647", "-2147483648", "x"}) {
        fill(EquipmentColumn{}, kSword, value);
        fill(MeridiansColumn{}, kRole, value);
        fill(PartnerColumn{}, kPartner, value);
        fill(AnimalColumn{}, kBeast, value);
        // The result is dropped, as the call merely has to get through such values.
        getTotalCombat(kRole);
        // Armour break comes from the role's level row, which is not overwritten, so 4 must still
        // come out.
        EXPECT_EQ(CRoleCombAttri{kRole}.getAttriData(EBASEATTRI::ArmourBreak), 4) << value;
    }
}

TEST(Percentages, TruncateButKeepAtLeastOne) {
    // Parts are ten-thousandths. 1 × 0.0001 is lifted to 1, but a zero on either side stays 0. 100
    // × 0.29 falls just short of 29 in double precision and gives 28.
    const struct {
        int value, part, share;
    } cases[] = {{1, 1, 1}, {0, 5000, 0}, {7, 0, 0}, {7, 5000, 3}, {-7, 5000, -3}, {100, 2900, 28}};
    for (const auto [value, part, share] : cases) EXPECT_EQ(calPerCent(value, part), share) << value << " × " << part;
    EXPECT_EQ(calPerCentAdd(200, 2500), 250);
}

using FightConfig = DataTest;

TEST_F(FightConfig, MonsterEstimateCutsItsMultiplier) {
    using Monster = MonsterInfoColumn;
    put<BeastLevelAttriColumn>(1, {{BeastLevelAttriColumn::Hp, 800}});
    // Steps, not proportions: emphasis 5000 gives twice the 800 life, but 3000 gives 800 and not
    // 960. With three heads, 9999 is cut down to nothing.
    const struct {
        int heads, quality, emphasis;
        unsigned life;
    } cases[] = {{1, 5, 5000, 1600}, {1, 5, 3000, 800}, {3, 5, 9999, 0}, {4, 9, 10000, 160}};
    for (const auto& c : cases) {
        put<Monster>(1,
                     {{Monster::Renshu, c.heads}, {Monster::Quality, c.quality}, {Monster::PropertiesEmphasisId, 2}});
        put<PropertiesEmphasisConfigColumn>(2, {{PropertiesEmphasisConfigColumn::Hp, c.emphasis}});
        EXPECT_EQ(monsterGetBaseAttri(1, EBASEATTRI::Hp, 1), c.life) << c.emphasis;
    }
}

TEST_F(FightConfig, EncounterLevelFallsBackOnTheRoles) {
    put<MingleiBeastInfoColumn>(1, {{MingleiBeastInfoColumn::LvChange, 30}});
    EXPECT_EQ(getMingleiBeastLv(kRole, kNoEncounter), 0);

    put<RoleColumn>(kRole, {{RoleColumn::Level, 12}});
    EXPECT_EQ(getMingleiBeastLv(kRole, 1), 30);
    EXPECT_EQ(getMingleiBeastLv(kRole, kNoEncounter), 12);
    // Asking without an encounter is a normal case and must not be logged as a wrong id.
    EXPECT_FALSE(stage.hasLogged("mingleiBeast id error"));
}

TEST_F(FightConfig, UnmirroredEffectsFollowTheHeadOfTheirListToTheEndOfTheTable) {
    using Common = CommonInfoColumn;
    put<Common>(3, 1, {{Common::StrValue, "earlier"}});
    put<Common>(4, 2, {{Common::StrValue, "second"}});
    put<Common>(5, 1, {{Common::StrValue, "later"}});
    EXPECT_TRUE(g_isNeedFlipSkill("second")) << "the list has no head";

    // The head is the row with second key 1. From here on, the rows after it to the end of the
    // table stay unmirrored, even 5, which begins another list; the head itself and row 3 before
    // it are mirrored.
    put<Common>(4, 1, {{Common::StrValue, "head"}});
    for (const char* kept : {"second", "later"}) EXPECT_FALSE(g_isNeedFlipSkill(kept)) << kept;
    for (const char* mirrored : {"head", "earlier", "elsewhere", ""})
        EXPECT_TRUE(g_isNeedFlipSkill(mirrored)) << mirrored;
}

TEST_F(FightConfig, LastTimingsOfAModelWin) {
    using Model = ModelConfigColumn;
    put<Model>(3, {{Model::AttackEndMs, 300}, {Model::ModelName, "wolf"}});
    put<Model>(7, {{Model::AttackEndMs, 700}, {Model::ModelName, "wolf"}});

    EXPECT_EQ(g_getModelConfigStructFromModelName("wolf").attackEndMs, 700u);
    // An unknown model gives zero timings instead of failing.
    EXPECT_EQ(g_getModelConfigStructFromModelName("bear").attackEndMs, 0u);
}

}  // namespace
