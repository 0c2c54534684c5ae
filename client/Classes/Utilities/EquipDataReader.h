#pragma once

#include <vector>

#include "client/Classes/Utilities/BGDataReader.h"

/// Downloads what the role wears, then the bag, then the records of the equipment in the bag, one request at a time.
/// A screen owns it and passes it the replies to `GetRoleDressEqeuip`, `GetEquipInfo` and `GetBackPack`.
///
/// Every function says whether a request went out, so false means that the screen can build its lists.
class EquipDataReader {
public:
    explicit EquipDataReader(RequestSender& sender);

    /// Starts the whole chain, unless the worn equipment was loaded before.
    bool getRoleDressData() { return start(State::DressThenBag); }
    /// The same, but the chain ends with the worn equipment.
    bool getOnlyRoleDressData() { return start(State::DressOnly); }
    /// Starts with the bag, unless that was loaded before.
    bool getBgData();

    bool onGetAllEquipData(const ResponseData& reply);

private:
    enum class State { DressOnly, DressThenBag, Bag };

    bool start(State state);
    bool getRoleDressEquipData();
    bool getBgEquipData();
    bool requestRecords(const std::vector<int>& externIds);

    bool onGetRoleEquipData(const ResponseData& reply);
    bool onGetBgData(const ResponseData& reply);
    bool onBagPage(const ResponseData& reply);
    bool onBagRecords(const ResponseData& reply);

    RequestSender& m_sender;
    BGDataReader m_pages;
    int m_roleId;
    State m_state = State::DressOnly;
    /// The next cell of the bag to examine for a missing record.
    int m_bagCursor = 0;
    /// The cell that each id of the last request came from.
    std::vector<int> m_pendingCells;
};
