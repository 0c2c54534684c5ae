#pragma once

// The JSON records that the hub reads and writes. Members are named after their keys.

#include <string>
#include <vector>

#include "client/KelData/Json/CJsonObjectBase.h"

/// What the channel SDK is told of the role.
struct UcLoginGameRole : CJsonObjectBase {
    std::string roleLevel;
    std::string roleName;
    std::string zoneName;
    std::string roleId;
    int zoneId = 0;

    void SetPropertys() override;
};

/// One chat message. Its name and content are escaped.
struct Msglist : CJsonObjectBase {
    std::string msgid;
    std::string channelid;
    std::string fromviplv;
    std::string fromname;
    std::string fromid;
    std::string toname;
    std::string toid;
    std::string content;

    void SetPropertys() override;
};

struct GetChatInfoData : CJsonObjectBase {
    /// Oldest first.
    std::vector<Msglist> msglist;

    void SetPropertys() override;
};

struct PostChatInfoData : CJsonObjectBase {
    std::string channelid;
    std::string toid = "0";
    std::string content;
    std::string lastmsgid = "0";

    void SetPropertys() override;
};

/// A timed event and its button, whose place is in design units.
struct Festival : CJsonObjectBase {
    enum Status : int { Closed, Open };
    enum Id : int { Boss = 1, EndlessChallenge, ConsumptionReturns };

    int status = Closed;
    int id = 0;
    std::string name;
    int count = 0;
    std::string img;
    std::string img_p;
    int x = 0;
    int y = 0;

    void SetPropertys() override;
};

struct FestivalStatusData : CJsonObjectBase {
    std::vector<Festival> festivals;

    void SetPropertys() override;
};
