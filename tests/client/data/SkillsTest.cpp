/*
 * Checks the skill lists of roles and partners, the skills open to a job and the filling of skill
 * descriptions. The list classes work on a copy: `create` parses the row, the setters change the
 * object and `classToData` writes it back, so tests compare rows or a newly created list after
 * that call. Lists are stored as text of alternating skill ids and levels.
 */
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/DataStructs/SkillLists.h"
#include "tests/client/data/DataTest.h"

using testing::ElementsAre;

namespace {

using Skill = SkillInfoColumn;

class SkillModel : public DataTest {
protected:
    // AordType decides which list a learned skill is written to: 1 goes to ASkillList, 2 to
    // DSkillList. ObjType separates skills offered to roles, 1, from those offered to partners, 2.
    SkillModel() {
        put<Skill>(101, {{Skill::AordType, 1}, {Skill::ObjType, 1}, {Skill::ObjJobLimitId, 1}});
        put<Skill>(102, {{Skill::AordType, 1}, {Skill::ObjType, 2}, {Skill::ObjJobLimitId, 1}});
        put<Skill>(205, {{Skill::AordType, 2}, {Skill::ObjType, 1}, {Skill::ObjJobLimitId, 2}});
    }
};

TEST_F(SkillModel, RoleListIsWrittenBackByKind) {
    using enum RoleSkillColumn;
    EXPECT_FALSE(CRoleSkillList::create(kRole));
    // The final 102 has no level, so it is dropped while parsing. That is why it cannot be set at
    // first and can still be learned.
    put<RoleSkillColumn>(kRole, {{SkillSite1, 101}, {ASkillList, "101,2,102"}});
    CRoleSkillList list = CRoleSkillList::create(kRole).value();

    EXPECT_FALSE(list.setSkill(102, 2));
    EXPECT_FALSE(list.learnSkill(101));
    EXPECT_TRUE(list.learnSkill(205));
    EXPECT_TRUE(list.learnSkill(102));
    // There are four sites, so 5 is refused.
    EXPECT_FALSE(list.setSkill(102, 5));
    EXPECT_TRUE(list.setSkill(102, 4));
    // Skill 102 sits in site 4 while site 1 holds 101, so nothing is cleared.
    EXPECT_FALSE(list.unSetSkill(102, 1));
    list.upSkill(101);
    list.classToData();

    // 101 rose from level 2 to 3, and the learned skills start at level 1.
    EXPECT_EQ(textAt(kRole, ASkillList), "101,3,102,1");
    EXPECT_EQ(textAt(kRole, DSkillList), "205,1");
    EXPECT_THAT(CRoleSkillList::create(kRole)->sites, ElementsAre(101, 0, 0, 102));
}

TEST_F(SkillModel, PartnerSkillsMoveBetweenSites) {
    using enum PartnerSkillColumn;
    put<PartnerSkillColumn>(31, {{ASkillSite1, 102}, {DSkillSite1, 205}, {ASkillList, "102,1"}, {DSkillList, "205,4"}});
    CPartnerSkillList list = CPartnerSkillList::create(31).value();

    // Attack skills have two sites and passive ones three, so site 3 is refused here and accepted
    // for 205 below.
    EXPECT_FALSE(list.setASkill(102, 3));
    EXPECT_TRUE(list.setASkill(102, 2));
    EXPECT_TRUE(list.setDSkill(205, 3));
    list.classToData();

    const CPartnerSkillList stored = CPartnerSkillList::create(31).value();
    // Setting a skill that already has a site moves it: the old site becomes 0.
    EXPECT_THAT(stored.attackSites, ElementsAre(0, 102));
    EXPECT_THAT(stored.passiveSites, ElementsAre(0, 0, 205));
    EXPECT_EQ(stored.getSkillLv(205), 4);
}

TEST_F(SkillModel, JobsLearnWhatTheirLimitsAdmit) {
    // Limit 1 admits jobs 1 and 4, limit 2 admits only job 4. The same limit id is looked up in
    // the partner table for partner skills, so 102 needs its own row there.
    put<RoleJobLimitColumn>(1, {{RoleJobLimitColumn::Job1, 1}, {RoleJobLimitColumn::Job4, 1}});
    put<RoleJobLimitColumn>(2, {{RoleJobLimitColumn::Job4, 1}});
    put<PartnerJobLimitColumn>(1, {{PartnerJobLimitColumn::PartnerJob6, 1}});

    EXPECT_THAT(skillGetRoleSkillListByJob(1), ElementsAre(101));
    EXPECT_THAT(skillGetRoleSkillListByJob(4), ElementsAre(101, 205));
    EXPECT_THAT(skillGetPartnerSkillListByJob(6), ElementsAre(102));
}

TEST_F(SkillModel, DescriptionsGetTheNumbersOfALevel) {
    using Buff = BuffInfoColumn;
    put<Skill>(1, {{Skill::SkillDesc, "%t1 %t2 %t3 %t4 %t5 %t6 %t1 %t7"},
                   {Skill::ShuzhiIndex, 2},
                   {Skill::ShuzhiGetPercentage, 2500},
                   {Skill::BuffId, 9},
                   {Skill::Autoskill1ShuzhiId, 1},
                   {Skill::Autoskill2ShuzhiId, 10}});
    put<Buff>(9, {{Buff::AddGetShuzhiId, 1},
                  {Buff::AddGetShuzhiPercent, 5000},
                  {Buff::ReduceGetShuzhiId, 2},
                  {Buff::ReduceGetShuzhiPercent, 20000},
                  {Buff::AntiGetShuzhiId, 1},
                  {Buff::AntiGetShuzhiPercent, 2500}});
    put<SkillShuzhiColumn>(1, {{SkillShuzhiColumn::RoleMid2, 1234}});
    put<BuffShuzhiColumn>(1, {{BuffShuzhiColumn::Shuzhi1, 41}, {BuffShuzhiColumn::Shuzhi2, 7}});
    put<AutoskillShuzhiColumn>(1, {{AutoskillShuzhiColumn::Shuzhi1, 4}, {AutoskillShuzhiColumn::Shuzhi10, 5}});

    // Percentages are parts of 10000 and fractions are cut. %t1 is 1234 * 2500 / 10000 = 308.5, so
    // 308; %t2 is 41 * 5000 / 10000, so 20; %t3 is 7 * 20000 / 10000 = 14; %t6 is 41 * 2500 /
    // 10000, so 10. %t4 and %t5 are the plain autoskill values 4 and 5. A repeated mark is filled
    // again and the unknown %t7 stays.
    EXPECT_EQ(GetDBSkillStr(1, 0), "308 20 14 4 5 10 308 %t7");
}

}  // namespace
