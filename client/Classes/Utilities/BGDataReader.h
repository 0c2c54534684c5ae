#pragma once

#include <vector>

#include "client/KelData/Network/ResponseData.h"

class RequestSender;

/// Downloads the bag page by page. A screen owns it and passes it the replies.
class BGDataReader {
public:
    explicit BGDataReader(RequestSender& sender) : m_sender{sender} {}

    /// Asks for the page that is due. False, with nothing sent, when the bag was loaded before.
    bool getBgData();
    /// Stores a page and asks for the next. True when the bag is complete, or the reply is not one of its pages.
    bool onGetBgData(const ResponseData& reply);

    /// The equipment instances in the bag, whose records are still to be fetched.
    static std::vector<int> getBgEquipIds();

private:
    RequestSender& m_sender;
    int m_page = 1;
};
