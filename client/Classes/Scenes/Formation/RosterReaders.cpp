#include "client/Classes/Scenes/Formation/RosterReaders.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"

RosterReader::RosterReader(BaseScene& owner, const Roster& roster)
    : m_owner{owner}, m_roster{roster}, m_roleId{getRoleID()} {}

bool RosterReader::requestList() {
    if (m_roster.listTable->find(m_roleId)) return false;
    m_owner.getData(m_roster.listMethod);
    return true;
}

bool RosterReader::requestMembers() {
    const std::vector<int> ids = m_roster.memberIds(m_roleId);
    if (ids.empty()) return false;

    urlParams request{m_roster.memberMethod, ids.size()};
    for (int n = 2; const int id : ids) request.addUrlParam(n++, id);
    m_owner.getData(request);
    return true;
}

bool RosterReader::onReply(const ResponseData& reply) {
    if (reply.code() == m_roster.listMethod) {
        return putJsonRecToDataset(reply.getParamData(1), m_roster.listTable) && requestMembers();
    }
    if (reply.code() != m_roster.memberMethod) return true;

    const int count = std::min(reply.number(1), ResponseData::kFieldCount);
    for (int n = 1; n <= count; ++n) putJsonRecToDataset(reply.getParamData(n), m_roster.memberTable);
    return false;
}

PartnerDataReader::PartnerDataReader(BaseScene& owner)
    : RosterReader{owner, {GetPartnerList, Partner_RecordInstacne(), GetPartners, Partner_UInstacne(), getPartnerIds}} {}

AnimalDataReader::AnimalDataReader(BaseScene& owner)
    : RosterReader{owner, {GetAnimalList, animals_uInstance(), GetAnimals, animal_uInstance(),
                           [](int roleId) { return RoleAnimals{roleId}.externIds(); }}} {}
