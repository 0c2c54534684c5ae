#pragma once

#include "server/core/Role.h"

// A skill record is a role's or a partner's: both keep their lists in the same form.
namespace server {

struct Skill {
    Int id = 0;
    Int level = 1;
};

Record& roleSkills(Role& role);
Record& partnerSkills(Role& role, Int partnerId);

bool isAttackSkill(const Row& skillInfo);
/// Whether the skill is one for a role of that job.
bool suitsRole(const GameData& data, const Row& skillInfo, Int job);
bool suitsPartner(const GameData& data, const Row& skillInfo, Int job);

/// The attack skills, then the passive ones, each in the order of learning.
std::vector<Skill> learnedSkills(const Row& skills);
/// 0 when it is not learned.
Int skillLevel(const Row& skills, Int id);
/// Learns the skill if need be.
void setSkillLevel(const GameData& data, Record& skills, Skill skill);
/// The skills in the sites whose columns are "<stem>1", "<stem>2" and so on.
std::vector<Skill> skillsInSites(const Row& skills, std::string_view stem);

/// Learns the skill and, if it is an attack skill, puts it into the first free site.
void teachRoleSkill(Role& role, Skill skill);
/// What they use in a fight.
std::vector<Skill> activeRoleSkills(Role& role);
std::vector<Skill> activePartnerSkills(Role& role, Int partnerId);

}  // namespace server
