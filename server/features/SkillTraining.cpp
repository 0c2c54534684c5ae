// Learning, raising and setting the skills of the role and of its partners.

#include "server/features/Handlers.h"

namespace server {
namespace {

/// The `limit_type` of a skill whose level the realm limits, and not the role's level.
constexpr Int kLimitedByRealm = 1;

/// A row of slots: the columns "<stem>1" to "<stem><count>" of a skill record.
struct Slots {
    // The column name without its number, so "skill_site_" stands for "skill_site_1" and so on.
    const char* stem;
    Int count;
    // Whether the row takes attack skills only, or only the others.
    bool forAttacks;
};

constexpr Slots kRoleSlots{"skill_site_", 4, true};
constexpr Slots kPartnerAttackSlots{"a_skill_site", 2, true};
constexpr Slots kPartnerAutoSlots{"d_skill_site", 3, false};

const Row& skillInfo(Role& role, Int id) {
    return role.data().row("skill_info", id, Error::BadParameter);
}

Int realmOf(Role& role) {
    return role.info()["taoism_id"];
}

// Serves the role and its partners alike: `skills` says whose record is changed, but the realm and
// the book are the role's in both cases. Whether the skill suits the learner's job is not checked
// here, so callers do that first.
void learn(Role& role, Record& skills, const Row& info) {
    // 0 means that no earlier skill is needed.
    const Int earlier = info["upgrade_prefix_skill_id"];
    // Level 0 stands for a skill not learned yet.
    require(skillLevel(skills, info["skill_id"]) == 0, Error::SkillLearned);
    require(info["taoism_lv"] <= realmOf(role), Error::TaoismTooLow);
    require(earlier == 0 || skillLevel(skills, earlier) > 0, Error::EarlierSkillNeeded);
    // Comes after the checks, so that no book is spent on a skill that is refused. A skill with
    // book 0 is learned for nothing.
    if (const Int book = info["upgrade_item_id"]) takeItem(role, book, 1, Error::LackSkillBook);
    setSkillLevel(role.data(), skills, {info["skill_id"], 1});
}

// Raises a skill by one level. The limits are the role's own level and realm even when the skill
// is a partner's; only the price column differs.
void upgrade(Role& role, Record& skills, Int id, std::string_view priceColumn) {
    const Int next = skillLevel(skills, id) + 1;
    // A skill not learned has level 0, which makes `next` 1.
    require(next > 1, Error::SkillNotLearned);
    if (skillInfo(role, id)["limit_type"] == kLimitedByRealm) {
        require(next <= realmOf(role), Error::AboveTaoismLevel);
    } else {
        // The level reached is what counts, not the present one: going from 29 to 30 takes a role
        // of level 30 and a realm whose "skill_limit" is at least 30.
        require(next <= role.level(), Error::AboveRoleLevel);
        require(next <= role.data().row("taoism_info", realmOf(role))["skill_limit"], Error::TaoismTooLow);
    }
    // The price stands in the row of the level to be reached.
    pay(role, Money::InnerForce, role.data().row("skill_upgrade_expend", next)[priceColumn]);
    setSkillLevel(role.data(), skills, {id, next});
}

std::string slotColumn(const Slots& slots, Int slot) {
    // The slot comes from the client and becomes part of a column name, so it must stay within the
    // row.
    require(slot >= 1 && slot <= slots.count, Error::SkillIndexOutOfRange);
    return numbered(slots.stem, slot);
}

/// The skill leaves any other slot of the row.
void putInSlot(Role& role, Record& skills, const Slots& slots, Int id, Int slot) {
    require(skillLevel(skills, id) > 0, Error::SkillNotLearned);
    // Works both ways: a row for attacks refuses other skills, and the row of auto skills refuses
    // attacks.
    require(isAttackSkill(skillInfo(role, id)) == slots.forAttacks, Error::BadParameter);
    // Moving skill 7 from slot 1 to slot 3 first sets slot 1 to 0. Whatever slot 3 held is then
    // overwritten.
    for (Int other = 1; other <= slots.count; ++other) {
        if (skills[slotColumn(slots, other)] == id) skills.set(slotColumn(slots, other), 0);
    }
    skills.set(slotColumn(slots, slot), id);
}

void takeFromSlot(Record& skills, const Slots& slots, Int id, Int slot) {
    // An empty slot holds 0, so without the first test a request for skill 0 would match it.
    require(id != 0 && skills[slotColumn(slots, slot)] == id, Error::SkillNotSet);
    skills.set(slotColumn(slots, slot), 0);
}

// "param1" is the partner, "param2" the skill and "param3" the slot, and the reply repeats them in
// that order. unsetPartnerSkill reads the same layout.
Reply setPartnerSkill(Role& role, const Request& request, const Slots& slots) {
    const Int partnerId = request.param(1);
    const Int id = request.param(2);
    // He uses his master skill in any case.
    require(id != partnerInfo(role, partnerId)["master_skill_id"], Error::BadPartnerSkill);
    putInSlot(role, partnerSkills(role, partnerId), slots, id, request.param(3));
    return Reply{}.params(partnerId, id, request.param(3));
}

Reply unsetPartnerSkill(Role& role, const Request& request, const Slots& slots) {
    takeFromSlot(partnerSkills(role, request.param(1)), slots, request.param(2), request.param(3));
    return Reply{}.params(request.param(1), request.param(2), request.param(3));
}

}  // namespace

Reply learnRoleSkill(Role& role, const Request& request) {
    const Row& info = skillInfo(role, request.param(1));
    // Has to be tested here, as learn does not look at jobs.
    require(suitsRole(role.data(), info, role.job()), Error::WrongJobSkill);
    learn(role, roleSkills(role), info);
    return Reply{}.params(request.param(1));
}

Reply setRoleSkill(Role& role, const Request& request) {
    putInSlot(role, roleSkills(role), kRoleSlots, request.param(1), request.param(2));
    return Reply{}.params(request.param(1), request.param(2));
}

Reply unsetRoleSkill(Role& role, const Request& request) {
    takeFromSlot(roleSkills(role), kRoleSlots, request.param(1), request.param(2));
    return Reply{}.params(request.param(1), request.param(2));
}

Reply upgradeRoleSkill(Role& role, const Request& request) {
    upgrade(role, roleSkills(role), request.param(1), "role_skill");
    return Reply{}.params(request.param(1));
}

Reply learnPartnerSkill(Role& role, const Request& request) {
    const Int partnerId = request.param(1);
    const Row& info = skillInfo(role, request.param(2));
    // The partner's job decides, not the role's.
    require(suitsPartner(role.data(), info, partnerInfo(role, partnerId)["job_id"]), Error::WrongJobSkill);
    learn(role, partnerSkills(role, partnerId), info);
    return Reply{}.params(partnerId, request.param(2));
}

// This method and the three after it differ only in the row of slots that they pass on.
Reply setPartnerAttackSkill(Role& role, const Request& request) {
    return setPartnerSkill(role, request, kPartnerAttackSlots);
}

Reply unsetPartnerAttackSkill(Role& role, const Request& request) {
    return unsetPartnerSkill(role, request, kPartnerAttackSlots);
}

Reply setPartnerAutoSkill(Role& role, const Request& request) {
    return setPartnerSkill(role, request, kPartnerAutoSlots);
}

Reply unsetPartnerAutoSkill(Role& role, const Request& request) {
    return unsetPartnerSkill(role, request, kPartnerAutoSlots);
}

Reply upgradePartnerSkill(Role& role, const Request& request) {
    // Paid from the role's inner force, at the partner's price.
    upgrade(role, partnerSkills(role, request.param(1)), request.param(2), "partner_skill");
    return Reply{}.params(request.param(1), request.param(2));
}

}  // namespace server
