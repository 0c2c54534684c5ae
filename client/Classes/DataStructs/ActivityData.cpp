/*
 * Answers questions about activity rows, by counting filled columns or reading single cells, and
 * offers functions that load the activity tables ahead of use.
 */
#include "client/Classes/DataStructs/ActivityData.h"

#include "client/Classes/Common/Database/TableLookup.h"

std::optional<CDailytask_U> CDailytask_U::create(int roleId) {
    CDailytask_U task;
    if (!task.setID(roleId)) return std::nullopt;
    return task;
}

bool CActivity7DayGift::isRecvAllGift() const {
    // A day whose column is 0 is not counted, so one such day makes this false.
    return nonZeroNumbers(row(), Activity7daygiftColumn::Day1Utc, Activity7daygiftColumn::Day7Utc).size() == kGiftDays;
}

int COnlineaward_U::getHasOpen() const {
    // Gaps do not matter: ids 3, 0, 5 and then zeros give 2.
    return nonZeroNumbers(row(), ActivityOnlineAwardColumn::Id1, ActivityOnlineAwardColumn::Id9).size();
}

unsigned Activity7DayGiftInfoGetDataParam(int day, Activity7daygiftInfoColumn column) {
    return numberAt(day, column);
}

std::string Activity7DayGiftInfoGetDataStr(int day, Activity7daygiftInfoColumn column) {
    return textAt(day, column);
}

void initSys7DayGiftData() {
    // Later calls still put the table's shared cursor back at the start. Whether the table is
    // empty is not reported.
    openTables<Activity7daygiftInfoColumn>();
}

void initSysonlineawardData() {
    openTables<ActivityOnlineAwardInfoColumn>();
}

void initUdailytaskData() {
    openTables<DailyTaskColumn>();
}
