/*
 * Keeps the skills of a role and of its partners, whose records share one form: two lists of
 * learned skills, attack and passive, and columns for the sites that are in use. Levels stand only
 * in the lists, so a skill in a site gets its level by a search through them. Teaching a role
 * writes the list first and then, for an attack skill, a site.
 */
#include "server/rules/Skills.h"

#include <algorithm>

#include "server/core/Text.h"
#include "server/rules/Companions.h"

namespace server {
namespace {

constexpr Int kAttackSkill = 1;
constexpr Int kRoleSkillSites = 4;

enum class Learner { Role = 1, Partner = 2 };

bool isFor(const Row& skillInfo, Learner learner) {
    return skillInfo["obj_type"] == static_cast<Int>(learner);
}

// A skill whose limit row does not exist suits no job.
bool admits(const Row* jobLimit, Int job) {
    return jobLimit && jobLimit->at(job) != 0;
}

}  // namespace

Record& roleSkills(Role& role) {
    return role.record(kRoleSkillsTable);
}

Record& partnerSkills(Role& role, Int partnerId) {
    return role.record(kPartnerSkillsTable, partnerId, Error::NoPartner);
}

bool isAttackSkill(const Row& skillInfo) {
    return skillInfo["aord_type"] == kAttackSkill;
}

bool suitsRole(const GameData& data, const Row& skillInfo, Int job) {
    return isFor(skillInfo, Learner::Role) && admits(data.find("role_job_limit", skillInfo["obj_job_limit_id"]), job);
}

bool suitsPartner(const GameData& data, const Row& skillInfo, Int job) {
    return isFor(skillInfo, Learner::Partner) &&
           admits(data.find("partner_job_limit", skillInfo["obj_job_limit_id"]), job);
}

std::vector<Skill> learnedSkills(const Row& skills) {
    std::vector<Skill> learned;
    for (const char* column : {"a_skill_list", "d_skill_list"}) {
        const auto list = skills.list(column);
        // A list is flat, with each id followed by its level: 12, 3, 15, 1 is skill 12 at level 3
        // and skill 15 at level 1. A last id without a level is passed over.
        for (std::size_t i = 0; i + 1 < list.size(); i += 2) learned.push_back({list[i], list[i + 1]});
    }
    return learned;
}

Int skillLevel(const Row& skills, Int id) {
    const auto learned = learnedSkills(skills);
    const auto found = std::ranges::find(learned, id, &Skill::id);
    return found == learned.end() ? 0 : found->level;
}

void setSkillLevel(const GameData& data, Record& skills, Skill skill) {
    const char* column = isAttackSkill(data.row("skill_info", skill.id)) ? "a_skill_list" : "d_skill_list";
    auto list = skills.list(column);
    std::size_t i = 0;
    while (i < list.size() && list[i] != skill.id) i += 2;
    // A new skill goes to the end with a placeholder level, which the next line overwrites, so new
    // and known skills share one path.
    if (i == list.size()) list.insert(list.end(), {skill.id, 0});
    list[i + 1] = skill.level;
    skills.setText(column, listText(list));
}

std::vector<Skill> skillsInSites(const Row& skills, std::string_view stem) {
    std::vector<Skill> found;
    for (const Int id : skills.run(stem)) found.push_back({id, skillLevel(skills, id)});
    return found;
}

void teachRoleSkill(Role& role, Skill skill) {
    Record& skills = roleSkills(role);
    setSkillLevel(role.data(), skills, skill);
    if (!isAttackSkill(role.data().row("skill_info", skill.id))) return;
    // A skill that is raised again keeps the site it has and does not take a second one.
    if (std::ranges::count(skills.run("skill_site_"), skill.id) != 0) return;
    // When no site is free the loop runs out, and the skill is learned without being active.
    for (Int n = 1; n <= kRoleSkillSites; ++n) {
        if (skills[numbered("skill_site_", n)] != 0) continue;
        skills.set(numbered("skill_site_", n), skill.id);
        return;
    }
}

std::vector<Skill> activeRoleSkills(Role& role) {
    return skillsInSites(roleSkills(role), "skill_site_");
}

std::vector<Skill> activePartnerSkills(Role& role, Int partnerId) {
    const Record& skills = partnerSkills(role, partnerId);
    auto active = skillsInSites(skills, "a_skill_site");
    // A master skill id of 0 means none. Otherwise it goes in front of the sites' skills, with
    // level 0 if the partner's lists do not hold it.
    if (const Int master = partnerInfo(role, partnerId)["master_skill_id"]) {
        active.insert(active.begin(), {master, skillLevel(skills, master)});
    }
    return active;
}

}  // namespace server
