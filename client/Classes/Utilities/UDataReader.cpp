/*
 * Downloads records into local tables as a chain of steps. `kDownloads` gives each method its
 * table and the form of its request. `UDataReader::sendNetCmd` finds the next step with something
 * to ask, and `doAll` hands the reply to that step, which stores it and sends its own next batch.
 * A finished step passes the ids it found to the next one, and the chain goes on until no step has
 * anything to send. One request is pending at a time, and `m_current` and the step's `m_cursor`
 * say which.
 */
#include "client/Classes/Utilities/UDataReader.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/RequestSender.h"
#include "client/Classes/Player/Account.h"
#include "client/KelData/KelUtilities/KelLog.h"

using namespace engine;

namespace {

// Limits a batch request as well: 25 missing ids go out as 10, 10 and 5.
constexpr int kRecordsPerReply = 10;

/// How a request names the records that it wants.
enum class Form { Plain, SingleId, Batch, CountedBatch, BatchWithAccount };

struct Download {
    CgiRequestMothed method;
    dbDataSet* (*table)();
    Form form;
};

constexpr Download kDownloads[] = {
    {GetRoleInfo, role_uInstance, Form::Plain},
    {GetPartnerList, Partner_RecordInstacne, Form::Plain},
    {GetPartners, Partner_UInstacne, Form::CountedBatch},
    {GetPartnerSkills, Partner_Skills_uInstance, Form::SingleId},
    {GetAnimalList, animals_uInstance, Form::Plain},
    {GetAnimals, animal_uInstance, Form::CountedBatch},
    {GetMaidInfo, maid_u_Instance, Form::Plain},
    {GetEquipInfo, equip_uInstance, Form::Batch},
    {GetRoleDressEqeuip, equip_role_dressInstance, Form::SingleId},
    {GetRoleSkills, Role_Skill_ListInstance, Form::SingleId},
    {GetMTaskList, taskInfoUInstance, Form::Plain},
    {GetMeridiansInfo, merdians_Role_Instacne, Form::Plain},
    {Get7DayGiftInfo, Activity_7DayGift_UInstacne, Form::Plain},
    {GetRoleVipInfo, vip_u_Instance, Form::Plain},
    {GetServData, ms_serv_list_u_Instance, Form::BatchWithAccount},
};

const Download* downloadOf(CgiRequestMothed method) {
    const auto* found = std::ranges::find(kDownloads, method, &Download::method);
    return found == std::end(kDownloads) ? nullptr : found;
}

/// The ids in a run of columns, without the empty places.
template <class Column>
std::vector<int> idsInSites(int recordId, Column first, Column last) {
    std::vector<int> ids;
    // Both ends are included, and the columns between them must follow one another. Sites holding
    // 31, 0 and 44 give {31, 44}.
    for (Column site = first; site <= last; site = site + 1) {
        if (const int id = numberAt(recordId, site); id > 0) ids.push_back(id);
    }
    return ids;
}

}  // namespace

ReaderStep::ReaderStep(RequestSender& sender, CgiRequestMothed method, std::vector<int> ids, bool force)
    : m_sender{&sender}, m_tableRequest{method}, m_ids{std::move(ids)}, m_force{force} {}

dbDataSet* ReaderStep::getDataset() const {
    const Download* download = downloadOf(m_tableRequest);
    return download ? download->table() : nullptr;
}

bool ReaderStep::canSendNetCmd() {
    dbDataSet* table = getDataset();
    if (!table) return false;
    while (!m_force && m_cursor < m_ids.size() && table->locate(m_ids[m_cursor])) ++m_cursor;
    return m_cursor < m_ids.size();
}

bool ReaderStep::sendNetCmd() {
    if (!canSendNetCmd()) return false;

    // `downloadOf` is not null here, since `canSendNetCmd` refuses a method without a table.
    const Form form = downloadOf(m_tableRequest)->form;
    // A plain request sends no id, but one is still taken, because the cursor moves on by it.
    const std::vector<int> ids = takeIds(form == Form::Plain || form == Form::SingleId ? 1 : kRecordsPerReply);

    urlParams params{m_tableRequest};
    int n = 0;
    // The count comes before the ids: 4, 5 and 6 are sent as 3, 4, 5, 6.
    if (form == Form::CountedBatch) params.addUrlParam(++n, ids.size());
    if (form != Form::Plain) {
        for (const int id : ids) params.addUrlParam(++n, id);
    }
    if (form == Form::BatchWithAccount) params.addUrlParam("1", g_strAccount).addUrlParam("2", g_sidMySdk);
    m_sender->getData(params);
    return true;
}

std::vector<int> ReaderStep::takeIds(std::size_t most) {
    const std::size_t first = m_cursor;
    std::vector<int> ids;
    while (ids.size() < most && canSendNetCmd()) ids.push_back(m_ids[m_cursor++]);
    // The cursor returns to the start of the batch until the reply comes. For ids {5, 7, 9} with 7
    // present, the batch is {5, 9}, `m_cursor` stays 0 and `m_afterRequest` is 3.
    m_afterRequest = std::exchange(m_cursor, first);
    return ids;
}

bool ReaderStep::doStep(const ResponseData& reply, CgiRequestMothed method) {
    // A reply to another method leaves the step waiting for its own.
    if (method != m_tableRequest) {
        KEL_LOG("requestMothed error! requestMothed:%d, m_tableRequest:%d", method, m_tableRequest);
        return false;
    }

    if (m_cursor < m_ids.size()) {
        for (int n = 1; n <= kRecordsPerReply && !reply.getParamData(n).empty(); ++n) {
            putJsonRecToDataset(reply.getParamData(n), getDataset());
        }
        // Comes after the storing, because the ids are read from the stored record.
        collectNextIds(getIdFromJsonRec(reply.getParamData(1)));
        m_cursor = m_afterRequest;
        // False keeps the reader on this step until its last batch is answered.
        if (sendNetCmd()) return false;
    }

    // Reached after the last batch, not after each one.
    if (method == GetEquipInfo) {
        bag().setEquipType();
        BgDataManager::instanceRoleDressData()->setEquipType();
    }
    // Passes on the partners that were present before too, not just the ones downloaded now.
    if (method == GetPartners) m_nextIds = m_ids;
    return true;
}

void ReaderStep::collectNextIds(int recordId) {
    switch (m_tableRequest) {
        case GetAnimalList: m_nextIds = idsInSites(recordId, AnimalRoleColumn::Site1, AnimalRoleColumn::Site15); break;
        case GetPartnerList:
            m_nextIds = idsInSites(recordId, PartnerRecordeColumn::Site1, PartnerRecordeColumn::Site10);
            break;
        case GetRoleDressEqeuip:
            m_nextIds = idsInSites(recordId, EquipmentDressColumn::Site1, EquipmentDressColumn::Site8);
            for (const int id : m_nextIds) BgDataManager::instanceRoleDressData()->addBgData(make<BgData>(id, 1));
            break;
        default: break;
    }
}

void ReaderStep::feedFrom(const ReaderStep& previous) {
    // A step with its own ids keeps them only if the step before found none. So a step that finds
    // ids must stand directly before the `kFed` step that wants them.
    if (!previous.m_nextIds.empty()) m_ids = previous.m_nextIds;
}

bool UDataReader::getSomeUserRecords(UDataReader& reader, CgiRequestMothed method, std::vector<int> ids) {
    reader.reset();
    reader.m_steps.emplace_back(reader.m_sender, method, std::move(ids), false);
    return reader.sendNetCmd();
}

bool UDataReader::getOneUserRecord(UDataReader& reader, CgiRequestMothed method, int id, bool force) {
    reader.reset();
    reader.addStep(method, id, force);
    return reader.sendNetCmd();
}

bool UDataReader::getHouseData(UDataReader& reader) {
    return getOneUserRecord(reader, GetMaidInfo, getRoleID(), false);
}

bool UDataReader::getMyUserRechargeData(UDataReader& reader) {
    reader.reset();
    // Forced, because unforced steps would send nothing for records that are present already.
    reader.addStep(GetRoleInfo, getRoleID(), true);
    reader.addStep(GetRoleVipInfo, getRoleID(), true);
    return reader.sendNetCmd();
}

bool UDataReader::getRoleUserData(UDataReader& reader, int roleId) {
    reader.reset();
    reader.addStep(GetRoleInfo, roleId);
    reader.addFightingSteps(roleId);
    return reader.sendNetCmd();
}

bool UDataReader::getMyUserData(UDataReader& reader, std::vector<int> bagEquipmentIds) {
    const int roleId = getRoleID();
    reader.reset();
    // An empty list is passed over, and the chain starts with the next step.
    reader.m_steps.emplace_back(reader.m_sender, GetEquipInfo, std::move(bagEquipmentIds), false);
    reader.addStep(GetMTaskList, roleId);
    reader.addFightingSteps(roleId);
    for (const auto method : {GetRoleVipInfo, Get7DayGiftInfo, GetMeridiansInfo, GetMaidInfo}) {
        reader.addStep(method, roleId);
    }
    return reader.sendNetCmd();
}

void UDataReader::addFightingSteps(int roleId) {
    addStep(GetRoleSkills, roleId);
    addStep(GetRoleDressEqeuip, roleId);
    // Asks only for worn pieces whose records are not in the table yet, for example from the bag's
    // step.
    addStep(GetEquipInfo, kFed);
    addStep(GetPartnerList, roleId);
    addStep(GetPartners, kFed);
    addStep(GetPartnerSkills, kFed);
    addStep(GetAnimalList, roleId);
    addStep(GetAnimals, kFed);
}

void UDataReader::putDatasToDataset(const ResponseData& reply, dbDataSet* table) {
    for (int n = 1; n <= kRecordsPerReply; ++n) {
        if (!reply.getParamData(n).empty()) putJsonRecToDataset(reply.getParamData(n), table);
    }
}

void UDataReader::addStep(CgiRequestMothed method, int id, bool force) {
    m_steps.emplace_back(m_sender, method, id == kFed ? std::vector<int>{} : std::vector{id}, force);
}

void UDataReader::reset() {
    m_steps.clear();
    m_current = 0;
}

bool UDataReader::sendNetCmd() {
    // A step that is passed over here feeds nothing to the next; only an answered one does.
    for (; m_current < m_steps.size(); ++m_current) {
        if (m_steps[m_current].sendNetCmd()) return true;
    }
    return false;
}

bool UDataReader::doAll(const ResponseData& reply, CgiRequestMothed method) {
    // With no step left the reply is not stored.
    if (m_current >= m_steps.size()) return true;
    if (!m_steps[m_current].doStep(reply, method)) return false;

    // Feeding comes before sending, as a `kFed` step without ids would be passed over.
    if (++m_current < m_steps.size()) m_steps[m_current].feedFrom(m_steps[m_current - 1]);
    return !sendNetCmd();
}
