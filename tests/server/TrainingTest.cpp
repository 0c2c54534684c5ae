/*
 * Checks the limits on learning and raising skills and on keeping and capturing beasts. Direct
 * edits of the role lift one condition at a time, so that the same request meets the next rule,
 * and expectRefusals then compares a whole table of requests with their errors.
 */
#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kThrust = 101;
constexpr Int kSweep = 102;
constexpr Int kSabreCut = 201;
constexpr Int kInnerFire = 151;
constexpr Int kBoxer = 1;
constexpr Int kBoxersOwn = 1001;
constexpr Int kSlash = 1101;
constexpr Int kFox = 1;

TEST(SkillTraining, RefusesWhatTheRulesForbid) {
    Game game;
    // The realm is checked before the earlier skill: once taoism_id is 2, the same request fails
    // for the other reason.
    EXPECT_EQ(game.refusal("LearnRoleSkill", {kSweep}), Error::TaoismTooLow);
    const Int boxer = game.role([](Role& role) {
        role.info().set("taoism_id", 2);
        // The inner skill starts at level 1, the level of the new role, so raising it further is
        // refused with AboveRoleLevel.
        teachRoleSkill(role, {kInnerFire, 1});
        return addPartner(role, kBoxer).key();
    });
    game.expectRefusals({
        {"LearnRoleSkill", {kSweep}, Error::EarlierSkillNeeded},
        {"LearnRoleSkill", {kSabreCut}, Error::WrongJobSkill},
        {"LearnRoleSkill", {kInnerFire}, Error::SkillLearned},
        {"UpgradeRoleSkill", {kThrust}, Error::SkillNotLearned},
        {"UpgradeRoleSkill", {kInnerFire}, Error::AboveRoleLevel},
        {"SetRoleSkill", {kThrust, 1}, Error::SkillNotLearned},
        {"SetRoleSkill", {kInnerFire, 1}, Error::BadParameter},
        {"UnSetRoleSkill", {kThrust, 1}, Error::SkillNotSet},
        {"UnSetRoleSkill", {kThrust, 5}, Error::SkillIndexOutOfRange},
        {"LearnPartnerSkill", {boxer, kThrust}, Error::WrongJobSkill},
        {"LearnPartnerSkill", {boxer + 1, kSlash}, Error::NoPartner},
        {"SetPartnerASkill", {boxer, kBoxersOwn, 1}, Error::BadPartnerSkill},
    });

    // Level 30 removes the limit set by the role's level, which leaves the realm as the reason to
    // refuse skill level 11.
    game.role([](Role& role) {
        setLevel(role, 30);
        teachRoleSkill(role, {kInnerFire, 10});
    });
    EXPECT_EQ(game.refusal("UpgradeRoleSkill", {kInnerFire}), Error::TaoismTooLow);
}

TEST(Beasts, RefuseWhatTheRulesForbid) {
    Game game;
    // The skill starts at its highest level, so the upgrade below has nowhere to go.
    const Int fox = game.role([](Role& role) { return addBeast(role, kFox).set("skill_level", kMaxLevel).key(); });
    game.expectRefusals({
        {"DelAnimal", {fox}, Error::IllegalBeast},
        {"UpgradeAnimalSkill", {fox}, Error::OutOfRange},
        {"SetAnimalWar", {0}, Error::NoBeast},
        {"SetTrainerPos", {3}, Error::BadParameter},
        {"SetTrainerPos", {4}, Error::VipTooLow},
    });
}

TEST(Beasts, TheLastTrainerAlwaysBringsSomethingUntilTheRosterIsFull) {
    Game game;
    // The condition also prepares each round: it refills the silver and puts the trainer back to
    // 5, so that neither money nor a changed trainer can influence the next capture.
    while (game.role([](Role& role) {
        setMoney(role, Money::Silver, 100'000);
        role.record(kBeastRosterTable).set("trainer_id", 5);
        return beastIds(role).size() < 15;
    })) {
        // The assertion leaves the test at the first failed capture; otherwise a roster that stops
        // growing would keep the loop running forever.
        ASSERT_EQ(game.ask("CaptureAnimal").param(1), 0);
    }
    // The last run of the condition has restored silver and trainer, so only the full roster of 15
    // can be the reason.
    EXPECT_EQ(game.refusal("CaptureAnimal"), Error::BeastsFull);
    game.role([](Role& role) {
        for (const Int id : beastIds(role)) EXPECT_GE(beastInfo(role, id)["quality"], 6);
    });
}

}  // namespace
}  // namespace server
