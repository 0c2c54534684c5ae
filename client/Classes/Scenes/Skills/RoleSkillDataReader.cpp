/*
 * Builds the role's skill list from the local table, and if that has no record asks the server,
 * imports the rows of the reply and builds the list again.
 */
#include "client/Classes/Scenes/Skills/RoleSkillDataReader.h"

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"

RoleSkillDataReader::RoleSkillDataReader(BaseScene& owner) : m_owner{owner}, m_roleId{getRoleID()} {}

bool RoleSkillDataReader::getRoleSkillData() {
    m_skillList = CRoleSkillList::create(m_roleId);
    if (!m_skillList) m_owner.getData({GetRoleSkills, m_roleId});
    return !m_skillList;
}

bool RoleSkillDataReader::onGetRoleSkillData(const ResponseData& reply) {
    // True tells the screen that the reply is its own to handle.
    if (reply.code() != GetRoleSkills) return true;
    putJsonRecToDataset(reply.getParamData(1), Role_Skill_ListInstance());
    m_skillList = CRoleSkillList::create(m_roleId);
    return false;
}
