/*
 * Loads the equipment a role wears and the equipment in the bag, as a chain in which each reply
 * triggers the next request. Worn pieces take two steps, the list of what is worn and then the
 * records. The bag takes its pages first and then records in batches. The state tells which part a
 * reply belongs to, since both use the same code for records. The reply handlers return true while
 * the chain goes on, or when the reply is not theirs, and false when it has ended.
 */
#include "client/Classes/Utilities/EquipDataReader.h"

#include <algorithm>

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/EquipData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/RequestSender.h"

using namespace engine;

namespace {

constexpr int kRecordsPerRequest = 10;
/// The server's code for an equipment instance.
constexpr int kEquipmentCode = 4;
/// Far beyond any bag. It keeps a damaged capacity from laying out cells without end.
constexpr int kMostPages = 100;

void addWornPiece(const std::string& record, int kindCode) {
    // A record that can't be stored adds no piece, so a worn entry has its row in the table.
    if (!putJsonRecToDataset(record, equip_uInstance())) return;

    const auto piece = make<BgData>(getIdFromJsonRec(record), 1);
    piece->setDataType(kindCode == kEquipmentCode ? BgData::Kind::Equipment : BgData::Kind::Other);
    BgDataManager::instanceRoleDressData()->addBgData(piece);
}

}  // namespace

EquipDataReader::EquipDataReader(RequestSender& sender) : m_sender{sender}, m_pages{sender}, m_roleId{getRoleID()} {}

bool EquipDataReader::start(State state) {
    m_state = state;
    // A row for this role means that the worn equipment was fetched before, so nothing is sent.
    if (rowAt<EquipmentDressColumn>(m_roleId)) return false;

    m_sender.getData({GetRoleDressEqeuip, m_roleId});
    return true;
}

bool EquipDataReader::getBgData() {
    if (!m_pages.getBgData()) return false;
    // The state changes only once a page was requested; from then on records are taken as the
    // bag's.
    m_state = State::Bag;
    return true;
}

bool EquipDataReader::getRoleDressEquipData() {
    return requestRecords(wornEquipment(m_roleId));
}

bool EquipDataReader::getBgEquipData() {
    std::vector<int> externIds;
    m_pendingCells.clear();
    // The cursor is kept between calls, so each batch continues after the last. With 23 pieces the
    // batches hold 10, 10 and 3, and the next call finds none and returns false.
    for (; m_bagCursor < bag().getBgDataSize() && std::ssize(externIds) < kRecordsPerRequest; ++m_bagCursor) {
        const int id = bag().getBgData(m_bagCursor)->itemId;
        if (rowAt<ItemsInfoColumn>(id)) continue;
        externIds.push_back(id);
        // Runs parallel to the ids: record n of the reply belongs to entry n - 1 here.
        m_pendingCells.push_back(m_bagCursor);
    }
    return requestRecords(externIds);
}

bool EquipDataReader::requestRecords(const std::vector<int>& externIds) {
    if (externIds.empty()) return false;

    urlParams request{GetEquipInfo};
    // The ids are numbered from 1, as are the records in the reply.
    for (int n = 0; const int id : externIds) request.addUrlParam(++n, id);
    m_sender.getData(request);
    return true;
}

bool EquipDataReader::onGetAllEquipData(const ResponseData& reply) {
    if (m_state == State::Bag) return onGetBgData(reply);
    // The bag is started only when the worn part has ended, and only if it was asked for.
    return onGetRoleEquipData(reply) || (m_state == State::DressThenBag && getBgData());
}

bool EquipDataReader::onGetRoleEquipData(const ResponseData& reply) {
    switch (reply.code()) {
        case GetRoleDressEqeuip:
            // Continues only if the list was stored, because the ids of the worn pieces are looked
            // up from it.
            return putJsonRecToDataset(reply.getParamData(1), equip_role_dressInstance()) && getRoleDressEquipData();
        case GetEquipInfo:
            for (int n = 1; n <= std::ssize(kEquipSites) && !reply.getParamData(n).empty(); ++n) {
                addWornPiece(reply.getParamData(n), reply.number(n));
            }
            return false;
        default: return true;
    }
}

bool EquipDataReader::onGetBgData(const ResponseData& reply) {
    switch (reply.code()) {
        case GetBackPack: return onBagPage(reply);
        case GetEquipInfo: return onBagRecords(reply);
        default: return true;
    }
}

bool EquipDataReader::onBagPage(const ResponseData& reply) {
    if (!CJsonObjectBase::parse(reply.getParamData(1))) return false;

    const bool isComplete = m_pages.onGetBgData(reply);
    // The page reader has just stored the capacity of the first page, so this has to follow it.
    // The result replaces the page count that the reader laid out.
    const int capacity = std::clamp(bag().maxCapacity(), 0, kMostPages * kCellsPerPage);
    // Rounds up: one cell more than two full pages makes three.
    bag().setPageCount((capacity + kCellsPerPage - 1) / kCellsPerPage);
    // While pages are missing the next is already requested; after the last, the first batch of
    // records is.
    return !isComplete || getBgEquipData();
}

bool EquipDataReader::onBagRecords(const ResponseData& reply) {
    if (reply.getParamData(1).empty()) return false;

    for (int n = 1; n <= std::ssize(m_pendingCells) && !reply.getParamData(n).empty(); ++n) {
        // A record of another kind is skipped, but its number still counts, so the later ones keep
        // matching their cells.
        if (reply.number(n) != kEquipmentCode) continue;
        putJsonRecToDataset(reply.getParamData(n), equip_uInstance());
        if (BgData* cell = bag().getBgData(m_pendingCells[n - 1])) cell->setDataType(BgData::Kind::Equipment);
    }
    return getBgEquipData();
}
