/*
 * Fills the shared bag from numbered pages, one request at a time. The first page also brings the
 * used and the maximum capacity, and the used count then decides how many entries each page
 * contributes and which page is the last. A reply that is stored leads straight to the next
 * request until that page is reached.
 */
#include "client/Classes/Utilities/BGDataReader.h"

#include <algorithm>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/Net/RequestSender.h"
#include "client/Classes/Player/PlayerRecords.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Text.h"

using namespace engine;
using KelUtilities::StringToInt;

namespace {

constexpr int kFirstPage = 1;
constexpr int kRoleBag = 1;
constexpr int kPagesLaidOut = 5;
/// Far beyond any bag. It keeps a damaged count from asking for pages without end.
constexpr int kMostCells = 100 * kCellsPerPage;

bool isCatalogueItem(int id) {
    return Item_InfoInstacne()->locate(id);
}

void addCell(const SubBackpackData& entry) {
    const auto cell = make<BgData>(StringToInt(entry.id), StringToInt(entry.num));
    // An id outside the catalogue keeps its default kind here; getBgEquipIds picks out such cells
    // by the same test.
    if (isCatalogueItem(cell->itemId)) cell->setDataType(BgData::Kind::Item);
    BgDataManager::instance()->addBgData(cell);
}

}  // namespace

bool BGDataReader::getBgData() {
    // Only the first page is held back by a filled bag, since later pages always find cells in it.
    if (m_page == kFirstPage && BgDataManager::instance()->getBgDataSize() > 0) return false;
    m_sender.getData({GetBackPack, kRoleBag, m_page});
    return true;
}

bool BGDataReader::onGetBgData(const ResponseData& reply) {
    if (reply.code() != GetBackPack) return true;

    KEL_LOG("data1  %s", reply.getParamData(1).c_str());
    BackpackData page;
    if (!page.DeSerialize(reply.getParamData(1))) return true;

    BgDataManager& bag = *BgDataManager::instance();
    if (m_page == kFirstPage) {
        bag.setUsedCells(std::clamp(StringToInt(page.use_capacity), 0, kMostCells));
        bag.setMaxCapacity(StringToInt(page.max_capacity));
        bag.setPageCount(kPagesLaidOut);
    }

    // With two and a half pages in use, the first two keep a full page of entries and the third
    // keeps half a page.
    page.items.resize(std::clamp(bag.usedCells() - (m_page - kFirstPage) * kCellsPerPage, 0, kCellsPerPage));
    std::ranges::for_each(page.items, addCell);

    if (m_page >= bag.usedPages()) return true;
    ++m_page;
    // Past the first page getBgData sends and returns true, so this reports that the bag is not
    // complete yet.
    return !getBgData();
}

std::vector<int> BGDataReader::getBgEquipIds() {
    std::vector<int> ids;
    for (const Ref<BgData>& cell : BgDataManager::instance()->cells()) {
        if (!isCatalogueItem(cell->itemId)) ids.push_back(cell->itemId);
    }
    return ids;
}
