/*
 * Downloads a roster in two stages, first the list and then its members in batches, with one
 * request under way per step. The owner starts it and hands over the replies; onReply() stores
 * what came and sends the next request until no ids wait. The derived readers differ only in the
 * methods, tables and id function they supply.
 */
#include "client/Classes/Scenes/Formation/RosterReaders.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/AnimalData.h"
#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"

namespace {

constexpr int kMembersPerRequest = 10;

}  // namespace

RosterReader::RosterReader(BaseScene& owner, const Roster& roster)
    : m_owner{owner}, m_roster{roster}, m_roleId{getRoleID()} {}

bool RosterReader::requestList() {
    // A roster that is already in the table gives false, and the members are not requested either;
    // the owner can do that through requestMembers().
    if (m_roster.listTable->find(m_roleId)) return false;
    m_owner.getData(m_roster.listMethod);
    return true;
}

bool RosterReader::requestMembers() {
    m_waiting = m_roster.memberIds(m_roleId);
    return requestNextMembers();
}

bool RosterReader::requestNextMembers() {
    const int count = std::min<int>(m_waiting.size(), kMembersPerRequest);
    if (count == 0) return false;

    urlParams request{m_roster.memberMethod, count};
    // The first parameter is the count, so the ids start at 2. With 23 members, three requests
    // carry 10, 10 and 3 ids.
    for (int index = 0; index < count; ++index) request.addUrlParam(index + 2, m_waiting[index]);
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + count);
    m_owner.getData(request);
    return true;
}

bool RosterReader::onReply(const ResponseData& reply) {
    if (reply.code() == m_roster.listMethod) {
        return putJsonRecToDataset(reply.getParamData(1), m_roster.listTable) && requestMembers();
    }
    // A reply to some other method leaves the download as it was, still due.
    if (reply.code() != m_roster.memberMethod) return true;

    // The count comes from the reply, so it is capped at the number of fields a reply can hold. A
    // count of 0 ends the download even if ids are still waiting.
    const int count = std::min(reply.number(1), ResponseData::kFieldCount);
    for (int n = 1; n <= count; ++n) putJsonRecToDataset(reply.getParamData(n), m_roster.memberTable);
    m_roster.memberTable->show();
    return count > 0 && requestNextMembers();
}

PartnerDataReader::PartnerDataReader(BaseScene& owner)
    : RosterReader{owner, {GetPartnerList, Partner_RecordInstacne(), GetPartners, Partner_UInstacne(), getPartnerIds}} {
}

AnimalDataReader::AnimalDataReader(BaseScene& owner)
    : RosterReader{owner, {GetAnimalList, animals_uInstance(), GetAnimals, animal_uInstance(), [](int roleId) {
                               return RoleAnimals{roleId}.externIds();
                           }}} {}
