/*
 * Opens the server list table and picks the server to start with, from the player's choice, the
 * login history or the table, in that order.
 */
#include "client/Classes/DataStructs/ServListData.h"

#include <algorithm>

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/KelData/KelUtilities/KelLog.h"

void initUservData() {
    openTables<MsServListColumn>();
}

int getDefaultServId(std::vector<ServLogin>& history, int pickedId) {
    if (pickedId != 0) return pickedId;
    if (!history.empty()) {
        // Stable, so among equal login times the entry that came first wins.
        std::ranges::stable_sort(history, graterServLoginTime);
        return history.front().first;
    }

    const auto servers = rowsOf<MsServListColumn>();
    // The last row counts as the newest server.
    if (!servers.empty()) return servers.back().number(MsServListColumn::ServId);
    KEL_LOG("default servid error!");
    return 0;
}

bool graterServLoginTime(const ServLogin& a, const ServLogin& b) {
    return a.second > b.second;
}
