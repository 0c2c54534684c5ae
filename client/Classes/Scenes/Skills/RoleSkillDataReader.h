#pragma once

#include <optional>

#include "client/Classes/DataStructs/SkillLists.h"

class BaseScene;
class ResponseData;

/// Holds the role's skills for the screen that owns it, and fetches them if the client has no record of them.
class RoleSkillDataReader {
public:
    explicit RoleSkillDataReader(BaseScene& owner);

    /// True when a request went out.
    bool getRoleSkillData();
    /// Takes the reply to that request. True for any other, which is left to the screen.
    bool onGetRoleSkillData(const ResponseData& reply);

    /// Null while there is no record.
    CRoleSkillList* skillList() { return m_skillList ? &*m_skillList : nullptr; }
    int levelOf(int skill) const { return m_skillList ? m_skillList->getSkillLv(skill) : 0; }

private:
    BaseScene& m_owner;
    std::optional<CRoleSkillList> m_skillList;
    int m_roleId;
};
