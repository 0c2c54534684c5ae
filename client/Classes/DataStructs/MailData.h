#pragma once

// The mailbox. A mail is found by its receiver and its `time`, and read through `GetMailuUserDataParam` and its kin.

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/Classes/Common/Database/TableReaders.h"

inline void initUmailData() {
    openTables<MailColumn>();
}
