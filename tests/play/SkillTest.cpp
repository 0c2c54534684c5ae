/*
 * Learns, raises and sets skills for the role and its partners, and checks the slots, the lists
 * and the messages. The helpers search the scene's nodes by type, because slots and skill cells
 * are told apart by the skill they hold and not by a name. They search anew on each call, so they
 * show the screen as it is after the last tap. Where the client should fetch or show something
 * unusual, its local data is changed before the screen opens.
 */
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Skills/SkillCell.h"
#include "tests/player/Player.h"
#include "tests/player/Sight.h"

using namespace engine;
using server::Money;
using testing::ElementsAre;

namespace {

constexpr int kThrust = 101;
constexpr int kSweep = 102;
constexpr int kThunder = 405;
constexpr int kVitality = 501;
constexpr int kFirstUniqueSkill = 1001;
constexpr int kSlash = 1101;
constexpr int kSmoke = 1116;
constexpr int kHardiness = 1201;
constexpr int kBoxer = 1;
constexpr int kArcher = 2;

// Books are numbered after their skills: skill 101 has book 40101, and skill 1201 has book 41201.
constexpr int bookOf(int skill) {
    return 40000 + skill;
}

// The lambda copies `realm`, since it can be run after this function has returned.
Role inRealm(int realm, int level) {
    return Role{}.level(level).with([=](server::Role& role) { role.info().set("taoism_id", realm); });
}

/// The slots on screen, from left to right.
std::vector<SkillSlotCell*> slots() {
    // Empty when no skill screen is open, so indexing the result is valid only while one is.
    std::vector<SkillSlotCell*> cells;
    for (Node* node : sight::allNodes()) {
        if (auto* cell = dynamic_cast<SkillSlotCell*>(node)) cells.push_back(cell);
    }
    return cells;
}

// An empty slot counts as 0, so the result has one entry for each slot and also shows positions.
std::vector<int> skillsInSlots() {
    std::vector<int> skills;
    for (const SkillSlotCell* cell : slots()) skills.push_back(cell->skill());
    return skills;
}

// Throws when the skill is missing, so using a cell also checks that the skill is listed.
SkillCell& cellOf(int skill) {
    for (Node* node : sight::allNodes()) {
        if (auto* cell = dynamic_cast<SkillCell*>(node); cell && cell->skill() == skill) return *cell;
    }
    throw std::runtime_error{"That skill is not listed"};
}

/// No job has enough skills for a second page, so the client is made to list these for whoever learns `model`.
void listLike(int model, int firstSkill, int lastSkill) {
    // The table has to be loaded first, or there would be no rows to change.
    initSysSkillData();
    for (int id = firstSkill; id <= lastSkill; ++id) {
        auto skill = rowAt<SkillInfoColumn>(id);
        // Gives the skill the same job limit as `model`. Ids without a row are skipped, so the
        // range may have gaps.
        if (skill) skill.set(SkillInfoColumn::ObjJobLimitId, numberAt(model, SkillInfoColumn::ObjJobLimitId));
    }
}

/// The z of the view in which a skill is listed.
int listZOf(int skill) {
    // Climbs from the cell through its parents to the nearest scroll view, whose z decides which
    // list lies on top.
    for (const Node* node = &cellOf(skill); node; node = node->parent()) {
        if (dynamic_cast<const ScrollView*>(node)) return node->z();
    }
    throw std::runtime_error{"That skill is in no list"};
}

void openPartnerSkills(Player& player) {
    player.tap("zjm_xl");
    player.tap("xl_xljn");
}

void choosePartner(Player& player, const std::string& name) {
    // The label with the name is a child of the cell, so its parent is what gets tapped. A name
    // that isn't shown makes `at` throw.
    player.tap(dynamic_cast<UIItemCell&>(*sight::nodesShowing(name).at(0)->parent()).touchTarget());
}

TEST(RoleSkills, ASkillIsLearnedRaisedSetMovedAndTakenOut) {
    Player player{inRealm(2, 14).money(Money::InnerForce, 100)};
    player.tap("Button_wugong");
    EXPECT_FALSE(player.isShown("Button_neigong"));
    EXPECT_TRUE(sight::nodesShowing("回马连环").empty()) << "It belongs to a higher realm";
    // The plus marks a skill that can be learned now. The sweep has none because its book is
    // missing, as the refusal at the end shows.
    EXPECT_TRUE(cellOf(kThrust).widget("plus_img").isShown());
    EXPECT_FALSE(cellOf(kSweep).widget("plus_img").isShown());
    EXPECT_FALSE(slots()[0]->cellButton().isShown());
    for (const UIItemCell* cell : std::initializer_list<const UIItemCell*>{&cellOf(kThrust), slots()[0]}) {
        EXPECT_FALSE(cell->label("LabelLv").isShown());
        // The text is set although the label is hidden. 14 is the role's level, which limits the
        // skill's level.
        EXPECT_EQ(cell->label("LabelLv").text(), "0/14");
    }
    player.shot("study");

    player.tap("ButtonStudy");
    EXPECT_TRUE(player.sees("成功领悟新的武功！"));
    EXPECT_EQ(player.itemCount(bookOf(kThrust)), 0);
    EXPECT_FALSE(player.isShown("plus_img"));

    player.tap("Button_shengji");
    EXPECT_EQ(cellOf(kThrust).label("LabelLv").text(), "2/14");
    // Of 100 inner force 60 is spent on the first raise. The remaining 40 is too little for the
    // next, so the level stays at 2.
    EXPECT_EQ(player.text("Label_NowGanwu"), "40");
    player.tap("Button_shengji");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_LACK_INNER_FORCE)));
    EXPECT_EQ(player.text("Label_level"), "2级");

    // Setting the skill a second time moves it: it ends up in slot 3 alone and not in both.
    for (const int slot : {1, 3}) {
        player.tap(cellOf(kThrust).touchTarget());
        player.tap(slots()[slot]->cellButton());
    }
    EXPECT_THAT(skillsInSlots(), ElementsAre(0, 0, 0, kThrust));
    EXPECT_FALSE(player.isShown("Button_shengji"));
    player.tap(slots()[1]->touchTarget());
    player.tap("ButtonUnload");
    EXPECT_THAT(skillsInSlots(), ElementsAre(0, 0, 0, 0));

    player.tap(cellOf(kSweep).touchTarget());
    player.tap("ButtonStudy");
    EXPECT_TRUE(player.sees("缺少秘籍！《横扫千钧》,可在商店购得"));
}

TEST(RoleSkills, AnInnerSkillRaisesTheAttributesAndNeedsNoSlot) {
    Player player{Player::Demo{}};
    player.tap("Button_wugong");
    player.shot();
    ASSERT_TRUE(slots()[1]->cellButton().isShown());
    EXPECT_TRUE(slots()[1]->label("LabelLv").isShown()) << "The button leaves the level in sight";
    player.tap(slots()[1]->touchTarget());
    EXPECT_TRUE(slots()[1]->label("LabelLv").isShown());
    player.shot("slot");

    player.tap("Button_neigong");
    // The inner tab has no slots to fill, so they disappear with the change of tab.
    EXPECT_FALSE(slots()[0]->isShown());
    player.tap(cellOf(kVitality).touchTarget());
    player.shot("inner");
    player.tap("Button_shengji");
    EXPECT_TRUE(player.sees("生命"));
    EXPECT_EQ(player.text("Label_level"), "21级");

    player.tap("Button_dao");
    EXPECT_TRUE(player.canTap("ButtonUnload")) << "The slot is still chosen";
}

TEST(RoleSkills, AMissingRecordIsFetchedAndNothingIsDoneWithoutOne) {
    Player player{Role{}.level(15).with([](server::Role& role) { teachRoleSkill(role, {kThrust, 3}); }), {1600, 720}};
    // Without the local record the client has to ask the server when the screen opens. That
    // request is refused once, so the skill shows level 0, and the second opening fetches it.
    Role_Skill_ListInstance()->delRecordById(getRoleID());
    player.wire().refuseNext(GetRoleSkills, EXCEP_NO_DATA);
    player.tap("Button_wugong");
    player.tap(cellOf(kThrust).touchTarget());
    EXPECT_EQ(player.text("Label_level"), "0级");
    player.tap("gb");

    player.tap("Button_wugong");
    EXPECT_THAT(skillsInSlots(), ElementsAre(kThrust, 0, 0, 0));
    player.shot();
}

TEST(RoleSkills, TheRightArrowTurnsToTheNextPage) {
    Player player{inRealm(9, 60)};
    // Comes before the screen opens, because the list is built from the table at that moment.
    // Realm 9 and level 60 are to keep the added skills from being held back.
    listLike(kThrust, kSweep, kThunder);
    player.tap("Button_wugong");
    const Vec2 firstPlace = player.placeOf(cellOf(kThrust));

    player.tap("Button_youfang");
    player.wait(1);
    player.tap(cellOf(kThunder).touchTarget());
    EXPECT_EQ(player.text("Label_jinengname"), "九霄引雷");

    player.tap("Button_zuofang");
    player.wait(1);
    // Compared exactly, which works only because the page has come to rest during the wait.
    EXPECT_EQ(player.placeOf(cellOf(kThrust)), firstPlace);
}

TEST(PartnerSkills, TheRightArrowTurnsToTheNextPage) {
    Player player{inRealm(3, 32).partner(kBoxer)};
    listLike(kSlash, kFirstUniqueSkill, kSmoke);
    openPartnerSkills(player);

    // Right goes from page 1 to 2 and left back to 1. The second left finds no earlier page and
    // stays.
    for (const auto& [arrow, page] : {std::pair{"ButtonRight", "2/3"}, {"ButtonLeft", "1/3"}, {"ButtonLeft", "1/3"}}) {
        player.tap(arrow);
        player.wait(1);
        EXPECT_EQ(player.text("LabelPage"), page) << arrow;
    }
}

TEST(PartnerSkills, SkillsAreLearnedAndSetForTheChosenPartner) {
    // One book of each kind for two partners, so what the archer learns cannot be learned by the
    // boxer as well.
    Player player{inRealm(2, 32).partner(kBoxer).partner(kArcher).item(bookOf(kSlash)).item(bookOf(kHardiness))};
    openPartnerSkills(player);
    choosePartner(player, "雁九");
    EXPECT_EQ(player.text("LabelPage"), "1/1");
    EXPECT_EQ(listZOf(kSlash), 12) << "The attack skills lie over the auto skills";
    EXPECT_EQ(listZOf(kHardiness), 11);
    player.shot("study");
    player.tap("ButtonStudy");
    // The skill goes to slot 0 first and then to slot 1, which has to leave slot 0 empty.
    for (const int slot : {0, 1}) {
        player.tap(cellOf(kSlash).touchTarget());
        player.tap(slots()[slot]->cellButton());
    }
    player.tap("ButtonAuto");
    player.tap("ButtonStudy");
    // The skill just learned is still chosen, so the slot can be filled without tapping its cell
    // again. Slot 4 is the one for auto skills.
    player.tap(slots()[4]->cellButton());
    EXPECT_THAT(skillsInSlots(), ElementsAre(0, kSlash, 0, 0, kHardiness));

    player.tap(slots()[1]->touchTarget());
    player.tap("ButtonUnload");
    EXPECT_EQ(slots()[1]->skill(), kSlash) << "It is of the other tab's kind";
    player.tap(slots()[4]->touchTarget());
    player.tap("ButtonUnload");
    EXPECT_THAT(skillsInSlots(), ElementsAre(0, kSlash, 0, 0, 0));

    choosePartner(player, "牛二夯");
    EXPECT_THAT(skillsInSlots(), ElementsAre(0, 0, 0, 0, 0));
    // The auto tab is still open and its book was used up for the other partner, so studying has
    // to be refused.
    player.tap("ButtonStudy");
    EXPECT_TRUE(player.sees("缺少秘籍！《强身术》"));
}

TEST(PartnerSkills, TheUniqueSkillRisesAsFarAsTheRealm) {
    Player player{inRealm(2, 31).partner(kBoxer)};
    // Removes the local record, so that the screen has to work from what it fetches.
    Partner_Skills_uInstance()->delRecordById(getPartnerIds()[0]);
    openPartnerSkills(player);
    // The role is level 31 here. The test before this one uses the same button at level 32.
    EXPECT_FALSE(player.isShown("ButtonAuto"));

    player.tap("ImageViewUniqueSklill");
    player.tap("ButtonUpgrade");
    player.tap("ButtonUpgrade");
    EXPECT_TRUE(player.sees(ConvertExcepStr(EXCEP_ABOVE_TAOISM_LEVEL)));
    // The blank at the end belongs to the widget's name. The limit of 2 is the realm, which is why
    // the second upgrade was refused.
    EXPECT_EQ(player.text("LabelUniqueSkillLv "), "2/2");
}

TEST(PartnerSkills, ALearnedSkillIsOfferedToTheOtherSlotsOfItsKind) {
    Player player{Player::Demo{}};
    openPartnerSkills(player);
    player.tap("ButtonStudy");
    // Sets the skill just learned. Choosing it again then offers slot 1, but neither slot 0, which
    // holds it, nor slot 4, which takes auto skills.
    player.tap(slots()[0]->cellButton());
    player.tap(cellOf(kSlash).touchTarget());

    std::vector<bool> offered;
    for (const SkillSlotCell* cell : slots()) offered.push_back(cell->cellButton().isShown());
    EXPECT_THAT(offered, ElementsAre(false, true, false, false, false));
    player.wait(6);
    player.shot();
}

}  // namespace
