/*
 * Reads skills from the tables and builds their descriptions. A skill's row holds its fixed facts,
 * while numbers that grow with level lie in other tables with one row per level. The skill's row,
 * or that of its buff, says which column of those tables applies. `GetDBSkillStr` follows these
 * references for each placeholder it finds and puts the result into the text.
 */
#include "client/Classes/DataStructs/SkillData.h"

#include <algorithm>

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/CAttri.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/FightData.h"
#include "client/Classes/DataStructs/TaoismData.h"
#include "client/KelData/KelUtilities/Text.h"

namespace {

using Skill = SkillInfoColumn;

constexpr unsigned kAttackSkill = 1;

/// What "%t1" to "%t6" stand for in a description.
enum class Placeholder { Strength = 1, BuffGain, BuffLoss, FirstBonus, SecondBonus, DamageReturn };

// The level is the row's key, and the type of `column` selects the table. The level is logged when
// it has no row.
template <class Column>
unsigned atLevel(int level, Column column) {
    return rowOrLog<Column>(level, "skill_level error! skill_level:%d").number(column);
}

// `missing` is used only when the skill has no row. A value that is present is converted as it
// stands.
template <class Kind>
Kind kindOr(Kind missing, int skillId, Skill column) {
    const auto skill = rowAt<Skill>(skillId);
    return skill ? skill.as<Kind>(column) : missing;
}

// Keeps the table's order. The skill's `ObjJobLimitId` goes to `isAdmitted` together with the job,
// so roles and partners can each bring their own rule.
std::vector<int> skillsFor(FighterKind learner, int job, bool (*isAdmitted)(int job, int limitId)) {
    std::vector<int> ids;
    for (const auto skill : rowsOf<Skill>()) {
        if (skill.as<FighterKind>(Skill::ObjType) == learner && isAdmitted(job, skill.number(Skill::ObjJobLimitId))) {
            ids.push_back(skill.number(Skill::SkillId));
        }
    }
    return ids;
}

// `rate` counts in parts of `kRateUnit`. The division is done in `double`, as whole numbers would
// turn every rate below the unit into 0. A rate of half the unit makes 7 out of a base of 15.
unsigned share(unsigned base, double rate) {
    return truncated(base * (rate / kRateUnit));
}

// Most numbers take two steps: a cell in the skill's or buff's row gives the number of a column,
// and that column is then read in the row of `level`. Strength and the buff numbers are scaled by
// a percentage afterwards.
unsigned descriptionNumber(int skillId, int level, Placeholder placeholder) {
    const auto skill = [&](Skill column) { return skillInfoGetDataParam(skillId, column); };
    // `source` names the cell that holds the column number, not the value itself, and `rate` the
    // cell with the percentage to take of it.
    const auto ofBuff = [&](BuffInfoColumn source, BuffInfoColumn rate) {
        const int buffId = skill(Skill::BuffId);
        const auto column = static_cast<BuffShuzhiColumn>(getBuffInfoDataParam(buffId, source));
        return share(getBuffShuzhiDataParam(level, column), getBuffInfoDataParam(buffId, rate));
    };

    switch (placeholder) {
        case Placeholder::Strength:
            return share(atLevel(level, static_cast<SkillShuzhiColumn>(skill(Skill::ShuzhiIndex))),
                         skill(Skill::ShuzhiGetPercentage));
        case Placeholder::BuffGain: return ofBuff(BuffInfoColumn::AddGetShuzhiId, BuffInfoColumn::AddGetShuzhiPercent);
        case Placeholder::BuffLoss:
            return ofBuff(BuffInfoColumn::ReduceGetShuzhiId, BuffInfoColumn::ReduceGetShuzhiPercent);
        // The two bonuses are used as the table has them, without a percentage.
        case Placeholder::FirstBonus:
            return atLevel(level, static_cast<AutoskillShuzhiColumn>(skill(Skill::Autoskill1ShuzhiId)));
        case Placeholder::SecondBonus:
            return atLevel(level, static_cast<AutoskillShuzhiColumn>(skill(Skill::Autoskill2ShuzhiId)));
        case Placeholder::DamageReturn:
            return ofBuff(BuffInfoColumn::AntiGetShuzhiId, BuffInfoColumn::AntiGetShuzhiPercent);
    }
    // Reached by a number outside 1 to 6, which `GetStrRepalce` converts without a check.
    return 0;
}

}  // namespace

void initSysSkillData() {
    openTables<Skill, SkillShuzhiColumn, SkillUpgradeExpendColumn>();
}

void initUPartnerSkillData() {
    Partner_Skills_uInstance()->show();
}

unsigned skillInfoGetDataParam(int skillId, Skill column) {
    return rowOrLog<Skill>(skillId, "skill_id error! skill_id:%d").number(column);
}

std::string skillInfoGetDataStr(int skillId, Skill column) {
    return textAt(skillId, column);
}

unsigned skillShuzhiGetDataParam(int level, SkillShuzhiColumn column) {
    return atLevel(level, column);
}

unsigned autoSkillGetDataParam(int level, AutoskillShuzhiColumn column) {
    return atLevel(level, column);
}

unsigned skillUpgradeGetDataParam(int level, SkillUpgradeExpendColumn column) {
    return atLevel(level, column);
}

bool isAttackSkill(int skillId) {
    // A missing skill reads as 0 and so counts as passive.
    return skillInfoGetDataParam(skillId, Skill::AordType) == kAttackSkill;
}

std::string getSkillName(int skillId) {
    return textAt(skillId, Skill::SkillName);
}

std::string getPartnerMSkillName(int partnerId) {
    const auto partner = rowAt<PartnerInfoColumn>(partnerId);
    return partner ? getSkillName(partner.number(PartnerInfoColumn::MasterSkillId)) : "";
}

std::string getSkillModel(int skillId) {
    return textAt(skillId, Skill::SkillModel);
}

SkillDistance getSkillDistanceType(int skillId) {
    return kindOr(SkillDistance::Melee, skillId, Skill::SkillDistanceType);
}

E_SKILL_SKILL_OBJ getSkillObjType(int skillId) {
    return kindOr(E_SKILL_SKILL_OBJ::EachTarget, skillId, Skill::SkillObjType);
}

int getSkillCoordValue(int skillId) {
    return numberAt(skillId, Skill::SkillCoordValue);
}

int getSkillReachMs(int skillId) {
    return numberAt(skillId, Skill::SkillReachMs);
}

std::string getSkillBook(int skillId) {
    return itemGetDataStr(numberAt(skillId, Skill::UpgradeItemId), ItemsInfoColumn::ItemName);
}

std::string getPriorSkillName(int skillId) {
    return getSkillName(numberAt(skillId, Skill::UpgradePrefixSkillId));
}

std::string getSkillTaoismName(int skillId) {
    return taoismGetName(numberAt(skillId, Skill::TaoismLv));
}

bool hasSkillBook(int skillId) {
    const int book = numberAt(skillId, Skill::UpgradeItemId);
    // Book id 0 means that the skill needs no book, so the bag is not asked and the answer is
    // false.
    return book != 0 && bag().getItemNum(book) > 0;
}

int getSkillLimit(int skillId, int roleId) {
    // A `LimitType` of 0 picks the role's level and 1 its tao realm. Any other value falls through
    // to 0.
    switch (static_cast<SkillLimit>(skillInfoGetDataParam(skillId, Skill::LimitType))) {
        case SkillLimit::RoleLevel: return numberAt(roleId, RoleColumn::Level);
        case SkillLimit::TaoRealm: return numberAt(roleId, RoleColumn::TaoismId);
    }
    return 0;
}

std::vector<int> skillGetRoleSkillListByJob(int job) {
    return skillsFor(FighterKind::Role, job, roleJobInLimitId);
}

std::vector<int> skillGetPartnerSkillListByJob(int job) {
    return skillsFor(FighterKind::Partner, job, partnerJobInLimitId);
}

std::string GetDBSkillStr(int skillId, int level) {
    std::string text = textAt(skillId, Skill::SkillDesc);
    for (const Placeholder placeholder : kEnumRange<Placeholder::Strength, Placeholder::DamageReturn>) {
        const int number = static_cast<int>(placeholder);
        const std::string mark = "%t" + std::to_string(number);
        // Looking for the mark first spares the table lookups, and their log entries, for numbers
        // that the description does not use. A level below 1 is raised to 1 because the tables are
        // read by level: at level 0, "%t2" shows the buff's gain at level 1.
        if (isExistSubStr(text, mark)) string_replace(text, mark, GetStrRepalce(skillId, std::max(level, 1), number));
    }
    return text;
}

// Takes the level as given. Only `GetDBSkillStr` raises a low one to 1.
std::string GetStrRepalce(int skillId, int level, int placeholder) {
    return std::to_string(descriptionNumber(skillId, level, static_cast<Placeholder>(placeholder)));
}

bool isExistSubStr(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

void string_replace(std::string& text, std::string_view from, std::string_view to) {
    KelUtilities::replace_all_distinct(text, from, to);
}
