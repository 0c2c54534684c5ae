#pragma once

// The skills of roles, partners and beasts. What is missing gives 0 or "" unless a comment says otherwise.

#include <string>
#include <string_view>
#include <vector>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/GameConstants.h"

/// Whether the attacker walks up to its target.
enum class SkillDistance { Melee = 1, Ranged };
/// Where the skill's effect is shown.
enum class E_SKILL_SKILL_OBJ { EachTarget = 1, OneSide, FullScreen };
/// What of the role limits a skill's level.
enum class SkillLimit { RoleLevel, TaoRealm };

void initSysSkillData();
void initUPartnerSkillData();

unsigned skillInfoGetDataParam(int skillId, SkillInfoColumn column);
std::string skillInfoGetDataStr(int skillId, SkillInfoColumn column);
unsigned skillShuzhiGetDataParam(int level, SkillShuzhiColumn column);
unsigned autoSkillGetDataParam(int level, AutoskillShuzhiColumn column);
/// The price of reaching a level.
unsigned skillUpgradeGetDataParam(int level, SkillUpgradeExpendColumn column);

/// Any other skill is passive.
bool isAttackSkill(int skillId);
std::string getSkillName(int skillId);
std::string getPartnerMSkillName(int partnerId);

/// The armature of the effect.
std::string getSkillModel(int skillId);
/// A missing skill is `Melee`, on `EachTarget`.
SkillDistance getSkillDistanceType(int skillId);
E_SKILL_SKILL_OBJ getSkillObjType(int skillId);
/// How far up the effect is moved.
int getSkillCoordValue(int skillId);
int getSkillReachMs(int skillId);

/// The names of what it takes to learn a skill: a book, an earlier skill and a tao realm.
std::string getSkillBook(int skillId);
std::string getPriorSkillName(int skillId);
std::string getSkillTaoismName(int skillId);
bool hasSkillBook(int skillId);
/// The role's level or its tao realm, whichever limits the skill.
int getSkillLimit(int skillId, int roleId);

/// The skills that a job can learn, in the order of their ids.
std::vector<int> skillGetRoleSkillListByJob(int job);
std::vector<int> skillGetPartnerSkillListByJob(int job);

/// The skill's description with the numbers of a level in place of "%t1" to "%t6". Level 0 counts as 1.
std::string GetDBSkillStr(int skillId, int level);
/// The number for one of those placeholders.
std::string GetStrRepalce(int skillId, int level, int placeholder);
bool isExistSubStr(std::string_view text, std::string_view part);
void string_replace(std::string& text, std::string_view from, std::string_view to);
