/*
 * Keeps the learned skills and equipped sites of a role or a partner in memory, between loading
 * them from a row and writing them back. `create` finds the row and loads it, the learning and
 * equipping methods change only the copy, and `classToData` stores it. The copy holds an id and
 * not the row, which is looked up anew for each access. Both kinds share the learned skills and
 * the checks but differ in their sites and in how they treat a skill equipped twice.
 */
#include "client/Classes/DataStructs/SkillLists.h"

#include <algorithm>

#include "client/Classes/DataStructs/CRolePartner.h"
#include "client/Classes/DataStructs/ItemData.h"
#include "client/Classes/DataStructs/SkillData.h"
#include "client/KelData/KelUtilities/KelLog.h"

namespace {

/// How a kind of list words its refusals; each takes one number.
struct Refusals {
    const char* known;
    const char* unknown;
    const char* badSite;
    const char* notInSite;
};

constexpr Refusals kRoleRefusals{"skill id is leaned! id:%d", "skill id is not leaned! id:%d", "index error! index:%d",
                                 "skill id not set! id:%d"};
constexpr Refusals kPartnerRefusals{"skill id is leaned, id:%d", "skill id is leaned, id:%d", "index error, index:%d",
                                    "id error, id:%d"};

// Hands the condition back, so that checks can be chained in one expression. The chain stops at
// the first failure, and only that one is logged.
bool require(bool condition, const char* refusal, int number) {
    if (!condition) KEL_LOG(refusal, number);
    return condition;
}

// Sites count from 1 and the span from 0. With four sites, 1 to 4 pass and 0 and 5 are refused.
bool requireSite(std::span<const int> sites, int site, const Refusals& refusals) {
    return require(site >= 1 && site <= std::ssize(sites), refusals.badSite, site);
}

bool unequip(std::span<int> sites, int id, int site, const Refusals& refusals) {
    // The site must be checked first, since the second check already uses it as an index.
    if (!requireSite(sites, site, refusals) || !require(sites[site - 1] == id, refusals.notInSite, id)) return false;
    sites[site - 1] = 0;
    return true;
}

// Relies on the site columns standing side by side in the table: `first + 2` is the column of the
// third site.
template <class Column>
void readSites(std::span<int> sites, Row<Column> row, Column first) {
    for (std::size_t i = 0; i < sites.size(); ++i) sites[i] = row.number(first + i);
}

template <class Column>
void writeSites(std::span<const int> sites, Row<Column> row, Column first) {
    for (std::size_t i = 0; i < sites.size(); ++i) row.set(first + i, sites[i]);
}

}  // namespace

// Returns a copy, so changing it does not alter the list. That is why `upSkill` searches for the
// entry itself.
std::optional<LearnedSkill> LearnedSkills::getSkill(int id) const {
    const auto found = std::ranges::find(m_learned, id, &LearnedSkill::id);
    return found != m_learned.end() ? std::optional{*found} : std::nullopt;
}

int LearnedSkills::getSkillLv(int id) const {
    return getSkill(id).value_or(LearnedSkill{}).level;
}

void LearnedSkills::upSkill(int id) {
    const auto found = std::ranges::find(m_learned, id, &LearnedSkill::id);
    // An id that is not learned is passed over without a log entry.
    if (found != m_learned.end()) ++found->level;
}

bool LearnedSkills::add(int id) {
    if (isLearnedSkill(id)) return false;
    // A new skill starts at level 1, as level 0 is the answer for one that is not learned.
    m_learned.push_back({.id = id, .level = 1});
    return true;
}

// Appends the attack skills and then the passive ones. It expects `m_learned` to be empty, as it
// is when `create` loads a new list.
template <class Column>
void LearnedSkills::readLists(Row<Column> row) {
    for (const Column column : {Column::ASkillList, Column::DSkillList}) {
        const itemNumReparse pairs{row.text(column)};
        for (const auto [id, level] : pairs.items()) m_learned.push_back({id, static_cast<std::uint16_t>(level)});
    }
}

// Sorts the skills into the two texts by `isAttackSkill` and keeps their order. If 11 and 13 are
// attack skills, the pairs (11, 2), (12, 1) and (13, 3) give "11,2,13,3" and "12,1".
template <class Column>
void LearnedSkills::writeLists(Row<Column> row) const {
    std::string attacks;
    std::string passives;
    for (const auto [id, level] : m_learned) {
        std::string& text = isAttackSkill(id) ? attacks : passives;
        text += engine::format("%s%d,%d", text.empty() ? "" : ",", id, level);
    }
    // A kind without any skill leaves its column as it was.
    if (!attacks.empty()) row.set(Column::ASkillList, attacks);
    if (!passives.empty()) row.set(Column::DSkillList, passives);
}

std::optional<CRoleSkillList> CRoleSkillList::create(int roleId) {
    CRoleSkillList list;
    // Must be set before `row` is called, which finds the row by this id.
    list.m_roleId = roleId;
    if (!list.row()) return std::nullopt;
    list.dataToClass();
    return list;
}

bool CRoleSkillList::learnSkill(int id) {
    return require(add(id), kRoleRefusals.known, id);
}

bool CRoleSkillList::setSkill(int id, int site) {
    // A role may equip only what it has learned. The site's former skill is simply replaced.
    if (!require(isLearnedSkill(id), kRoleRefusals.unknown, id) || !requireSite(sites, site, kRoleRefusals))
        return false;
    sites[site - 1] = id;
    return true;
}

bool CRoleSkillList::unSetSkill(int id, int site) {
    return unequip(sites, id, site, kRoleRefusals);
}

void CRoleSkillList::dataToClass() {
    readSites(sites, row(), RoleSkillColumn::SkillSite1);
    readLists(row());
}

void CRoleSkillList::classToData() const {
    // Empty sites are written too, as 0, so a skill taken off also leaves the table.
    row().set(RoleSkillColumn::RoleId, m_roleId);
    writeSites(sites, row(), RoleSkillColumn::SkillSite1);
    writeLists(row());
}

// Covers the number columns only. The two skill lists are text and go through `getDataStr`.
unsigned CRoleSkillList::getDataParam(RoleSkillColumn column) const {
    return rowFor(column, RoleSkillColumn::RoleId, RoleSkillColumn::SkillSite4).number(column);
}

// Writes to the table and leaves the loaded copy alone, so a later `classToData` puts the copy's
// sites back over it. False means a refused column or an absent row.
bool CRoleSkillList::setDataParam(RoleSkillColumn column, unsigned value) {
    const auto record = rowFor(column, RoleSkillColumn::RoleId, RoleSkillColumn::SkillSite4);
    record.set(column, value);
    return static_cast<bool>(record);
}

std::string CRoleSkillList::getDataStr(RoleSkillColumn column) const {
    return rowFor(column, RoleSkillColumn::ASkillList, RoleSkillColumn::DSkillList).text(column);
}

bool CRoleSkillList::setDataStr(RoleSkillColumn column, std::string text) {
    const auto record = rowFor(column, RoleSkillColumn::ASkillList, RoleSkillColumn::DSkillList);
    record.set(column, std::move(text));
    return static_cast<bool>(record);
}

// Keeps number access and text access to their own columns. A refused column gives an empty row,
// which callers handle like a missing record.
Row<RoleSkillColumn> CRoleSkillList::rowFor(RoleSkillColumn column, RoleSkillColumn first, RoleSkillColumn last) const {
    return require(column >= first && column <= last, "i error! i:%d", static_cast<int>(column)) ? row() : nullptr;
}

std::optional<CPartnerSkillList> CPartnerSkillList::create(int externId) {
    CPartnerSkillList list;
    list.m_externId = externId;
    if (!list.row()) return std::nullopt;
    list.dataToClass();
    return list;
}

// Comes from the partner's info and not from the learned skills.
int CPartnerSkillList::getMaterSkillId() const {
    return CRolePartner{m_externId}.getInfoInt(PartnerInfoColumn::MasterSkillId);
}

bool CPartnerSkillList::learnSkill(int id) {
    return require(add(id), kPartnerRefusals.known, id);
}

bool CPartnerSkillList::setASkill(int id, int site) {
    return equip(attackSites, id, site);
}

bool CPartnerSkillList::setDSkill(int id, int site) {
    return equip(passiveSites, id, site);
}

bool CPartnerSkillList::unSetASkill(int id, int site) {
    return unequip(attackSites, id, site, kPartnerRefusals);
}

bool CPartnerSkillList::unSetDSkill(int id, int site) {
    return unequip(passiveSites, id, site, kPartnerRefusals);
}

void CPartnerSkillList::dataToClass() {
    readSites(attackSites, row(), PartnerSkillColumn::ASkillSite1);
    readSites(passiveSites, row(), PartnerSkillColumn::DSkillSite1);
    readLists(row());
}

void CPartnerSkillList::classToData() const {
    row().set(PartnerSkillColumn::PartnerExid, m_externId);
    writeSites(attackSites, row(), PartnerSkillColumn::ASkillSite1);
    writeSites(passiveSites, row(), PartnerSkillColumn::DSkillSite1);
    writeLists(row());
}

// Changes the row only. The sites and skills already loaded stay as they are.
bool CPartnerSkillList::setDataStr(PartnerSkillColumn column, std::string text) {
    row().set(column, std::move(text));
    return static_cast<bool>(row());
}

// Can be const because it changes only the sites that the caller passes in, either the attack or
// the passive ones.
bool CPartnerSkillList::equip(std::span<int> sites, int id, int site) const {
    if (!require(isLearnedSkill(id), kPartnerRefusals.unknown, id) || !requireSite(sites, site, kPartnerRefusals))
        return false;
    // Must run before the new entry is made, or it would clear that as well. Putting 7 into site 3
    // of {7, 0, 9} gives {0, 0, 9} and then {0, 0, 7}.
    std::ranges::replace(sites, id, 0);
    sites[site - 1] = id;
    return true;
}
