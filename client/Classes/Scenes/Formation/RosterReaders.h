#pragma once

#include <vector>

#include "client/KelData/Network/ResponseData.h"

class BaseScene;
class dbDataSet;

/// Downloads a roster of the signed-in role and then its members, unless the roster is there already. A screen owns it
/// and passes it the replies. Each step gives true while a reply is still due.
class RosterReader {
protected:
    struct Roster {
        CgiRequestMothed listMethod;
        dbDataSet* listTable;
        CgiRequestMothed memberMethod;
        dbDataSet* memberTable;
        std::vector<int> (*memberIds)(int roleId);
    };

    RosterReader(BaseScene& owner, const Roster& roster);

    bool requestList();
    bool requestMembers();
    /// A refusal ends the download, and is the owner's to show.
    bool onReply(const ResponseData& reply);

private:
    bool requestNextMembers();

    BaseScene& m_owner;
    Roster m_roster;
    int m_roleId;
    /// The members that have not been asked for yet.
    std::vector<int> m_waiting;
};

/// Fills `partner_recorde_u` and `partner_u`.
class PartnerDataReader : RosterReader {
public:
    explicit PartnerDataReader(BaseScene& owner);

    bool getPartnerListData() { return requestList(); }
    bool getPartnerData() { return requestMembers(); }
    bool onGetPartnerData(const ResponseData& reply) { return onReply(reply); }
};

/// Fills `animal_role_u` and `animal_u`.
class AnimalDataReader : RosterReader {
public:
    explicit AnimalDataReader(BaseScene& owner);

    bool getAnimalListData() { return requestList(); }
    bool getAnimalData() { return requestMembers(); }
    bool onGetAnimalData(const ResponseData& reply) { return onReply(reply); }
};
