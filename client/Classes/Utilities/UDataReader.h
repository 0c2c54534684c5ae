#pragma once

#include <vector>

#include "client/KelData/Network/ResponseData.h"

class RequestSender;
class dbDataSet;

/// One step of a download: a method, and the ids of the records that it is to fetch into the method's table.
class ReaderStep {
public:
    ReaderStep(RequestSender& sender, CgiRequestMothed method, std::vector<int> ids, bool force);

    /// Null for a method that fills no table.
    dbDataSet* getDataset() const;
    /// Passes over the ids whose records are present, unless the step is forced.
    bool canSendNetCmd();
    /// False when there is nothing to send.
    bool sendNetCmd();
    /// Stores a reply and sends what is left. True when the step is done.
    bool doStep(const ResponseData& reply, CgiRequestMothed method);

    /// Takes over the ids that the step before found, if it found any.
    void feedFrom(const ReaderStep& previous);

private:
    std::vector<int> takeIds(std::size_t most);
    void collectNextIds(int recordId);

    RequestSender* m_sender;
    CgiRequestMothed m_tableRequest;
    std::vector<int> m_ids;
    std::vector<int> m_nextIds;
    bool m_force;
    /// The first id that is not answered yet, so that a refused request can be sent again whole.
    std::size_t m_cursor = 0;
    /// Where the cursor goes when the pending request is answered.
    std::size_t m_afterRequest = 0;
};

/// Fills per-player tables from the server, one request at a time. A screen owns it and passes it the replies.
class UDataReader {
public:
    explicit UDataReader(RequestSender& sender) : m_sender{sender} {}

    // Ready-made downloads. Each starts over, and says whether a request went out.

    static bool getSomeUserRecords(UDataReader& reader, CgiRequestMothed method, std::vector<int> ids);
    static bool getOneUserRecord(UDataReader& reader, CgiRequestMothed method, int id, bool force);
    static bool getHouseData(UDataReader& reader);
    static bool getMyUserRechargeData(UDataReader& reader);
    static bool getRoleUserData(UDataReader& reader, int roleId);
    /// All that the hub needs after sign-in.
    static bool getMyUserData(UDataReader& reader, std::vector<int> bagEquipmentIds);

    /// Stores every record in "data1" to "data10", gaps or not.
    static void putDatasToDataset(const ResponseData& reply, dbDataSet* table);

    /// In place of an id: the step gets its ids from the step before.
    static constexpr int kFed = 0;

    void addStep(CgiRequestMothed method, int id, bool force = false);
    void reset();
    /// Sends the request that is due, also again after a refusal. False when no step has anything to send.
    bool sendNetCmd();
    /// Stores a reply and sends the next request. True when every step is done.
    bool doAll(const ResponseData& reply, CgiRequestMothed method);

private:
    /// Skills, worn equipment, partners and beasts.
    void addFightingSteps(int roleId);

    RequestSender& m_sender;
    std::vector<ReaderStep> m_steps;
    std::size_t m_current = 0;
};
