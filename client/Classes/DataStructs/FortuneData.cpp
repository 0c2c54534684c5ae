/*
 * Opens the lottery and tao point tables and reads the outcomes of buying tao points, each by its
 * index; the description is built from two columns of the same row.
 */
#include "client/Classes/DataStructs/FortuneData.h"

#include "client/Classes/Common/Database/TableLookup.h"
#include "client/KelData/KelUtilities/Text.h"

void initSyschouqianData() {
    openTables<ChouqianInfoColumn>();
}

void initUchouqianData() {
    openTables<ChouqianColumn>();
}

void initSystaoismbuyData() {
    openTables<TaoismBuyColumn>();
}

int GetTaoismByBuyIndex(int index) {
    return numberAt(index, TaoismBuyColumn::CaseV);
}

int GetTaoismQualityByBuyIndex(int index) {
    return numberAt(index, TaoismBuyColumn::Quality);
}

std::string GetTaoismBuyDes(int index) {
    std::string text = textAt(index, TaoismBuyColumn::CaseDesc);
    // The text holds `%t` where the points belong.
    return KelUtilities::replace_all_distinct(text, "%t", KelUtilities::IntToString(GetTaoismByBuyIndex(index)));
}

int GetTaoismBuyMaxIndex() {
    // The row count serves as the highest index, which relies on the outcomes being numbered from
    // 1 without gaps.
    return taoism_buy_S_Instance()->size();
}
