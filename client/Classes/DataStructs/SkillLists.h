#pragma once

// What a role or a partner has learned and equipped. A list is a value: a screen changes it once the server has
// confirmed a step, then writes it back to the table with `classToData`. A refused change is logged and gives false.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/GameConstants.h"

struct LearnedSkill {
    int id;
    std::uint16_t level;

    bool operator==(const LearnedSkill&) const = default;
};

/// The learned skills, which both kinds of list keep in two texts of their row: "id,level,id,level".
class LearnedSkills {
public:
    /// In the order in which they were read or learned.
    const std::vector<LearnedSkill>& learned() const { return m_learned; }
    std::optional<LearnedSkill> getSkill(int id) const;
    bool isLearnedSkill(int id) const { return getSkill(id).has_value(); }
    /// 0 for a skill that is not learned.
    int getSkillLv(int id) const;
    void upSkill(int id);

    FighterKind getObjType() const { return FighterKind::Role; }
    int getObjJob() const { return 1; }
    std::string getJson() const { return ""; }

protected:
    /// False when the skill is known already.
    bool add(int id);
    template <class Column>
    void readLists(Row<Column> row);
    template <class Column>
    void writeLists(Row<Column> row) const;

private:
    std::vector<LearnedSkill> m_learned;
};

class CRoleSkillList : public LearnedSkills {
public:
    /// Nothing when the role has no record of its skills.
    static std::optional<CRoleSkillList> create(int roleId);

    bool learnSkill(int id);
    /// Sites are numbered from 1. Another site that holds the same skill keeps it.
    bool setSkill(int id, int site);
    bool unSetSkill(int id, int site);

    void dataToClass();
    void classToData() const;

    /// The row itself.
    unsigned getDataParam(RoleSkillColumn column) const;
    bool setDataParam(RoleSkillColumn column, unsigned value);
    std::string getDataStr(RoleSkillColumn column) const;
    bool setDataStr(RoleSkillColumn column, std::string text);

    /// The skill in each site, or 0.
    std::array<int, 4> sites{};

private:
    Row<RoleSkillColumn> row() const { return rowAt<RoleSkillColumn>(m_roleId); }
    /// None, with a log entry, unless the column lies between `first` and `last`.
    Row<RoleSkillColumn> rowFor(RoleSkillColumn column, RoleSkillColumn first, RoleSkillColumn last) const;

    int m_roleId = 0;
};

class CPartnerSkillList : public LearnedSkills {
public:
    /// Nothing when the partner has no record of its skills.
    static std::optional<CPartnerSkillList> create(int externId);

    /// The skill that the partner's kind is born with.
    int getMaterSkillId() const;
    bool learnSkill(int id);
    /// Sites are numbered from 1. The skill leaves any other site of its kind.
    bool setASkill(int id, int site);
    bool setDSkill(int id, int site);
    bool unSetASkill(int id, int site);
    bool unSetDSkill(int id, int site);

    void dataToClass();
    void classToData() const;

    /// The row itself.
    unsigned getDataParam(PartnerSkillColumn column) const { return row().number(column); }
    bool setDataParam(PartnerSkillColumn column, unsigned value) { return setDataStr(column, toFieldText(value)); }
    std::string getDataStr(PartnerSkillColumn column) const { return row().text(column); }
    bool setDataStr(PartnerSkillColumn column, std::string text);

    /// The skill in each site, or 0.
    std::array<int, 2> attackSites{};
    std::array<int, 3> passiveSites{};

private:
    Row<PartnerSkillColumn> row() const { return rowAt<PartnerSkillColumn>(m_externId); }
    bool equip(std::span<int> sites, int id, int site) const;

    int m_externId = 0;
};
