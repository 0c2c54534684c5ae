/*
 * Answers lookups of realm numbers and names from the realm table.
 */
#include "client/Classes/DataStructs/TaoismData.h"

#include "client/KelData/KelUtilities/KelLog.h"

void initSysTaoismData() {
    Taoism_Instacne()->show();
}

unsigned taoismGetDataParam(int realm, TaoismInfoColumn column) {
    // Columns are compared by their place in the enum; one after `Name` is logged and gives 0,
    // just like a stored 0.
    if (column > TaoismInfoColumn::Name) {
        KEL_LOG("index error! index:%d", static_cast<int>(column));
        return 0;
    }
    return numberAt(realm, column);
}

unsigned taoismGetLvUpdateTaoism(int realm) {
    return numberAt(realm, TaoismInfoColumn::UpgradeDaoxin);
}

std::string taoismGetName(int realm) {
    return textAt(realm, TaoismInfoColumn::Name);
}

int getMaxTaoismLv() {
    return Taoism_Instacne()->size();
}
