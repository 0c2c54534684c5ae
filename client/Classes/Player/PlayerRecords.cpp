/*
 * Ties the fields of the reply records to their JSON keys. Each `SetPropertys` hands its fields to
 * `SetProperty` of the base, one call per field, and a record held inside another is handed over
 * as a whole and lists its own fields. The key strings are the names used in the JSON, so a C++
 * field can be renamed freely but its key cannot.
 */
#include "client/Classes/Player/PlayerRecords.h"

void LoginGameData::SetPropertys() {
    SetProperty("method", method);
    SetProperty("result", result);
    SetProperty("str1", str1);
}

void GetRoleListData::SetPropertys() {
    SetProperty("method", method);
    SetProperty("result", result);
    SetProperty("param1", param1);
}

void Money::SetPropertys() {
    SetProperty("exp", exp);
    SetProperty("silver", silver);
    SetProperty("gold", gold);
    SetProperty("ganwu", ganwu);
    SetProperty("xingdongli", xingdongli);
    SetProperty("shengwang", shengwang);
    SetProperty("daoxin", daoxin);
    SetProperty("xiapo", xiapo);
    SetProperty("hunshi", hunshi);
    SetProperty("rongyu", rongyu);
    SetProperty("xuantie", xuantie);
}

void RoleMoneyData::SetPropertys() {
    // `money` is a nested object, so its amounts sit one level deeper in the JSON than this key.
    SetProperty("money", money);
}

void SubLeadProperty::SetPropertys() {
    SetProperty("hp", hp);
    SetProperty("outattack", outattack);
    SetProperty("inattack", inattack);
    SetProperty("outdef", outdef);
    SetProperty("indef", indef);
    SetProperty("mingzhong", mingzhong);
    SetProperty("evade", evade);
    SetProperty("crit", crit);
    SetProperty("renxing", renxing);
    SetProperty("sudu", sudu);
    SetProperty("bengjia", bengjia);
    SetProperty("xiejing", xiejing);
    SetProperty("antihurt", antihurt);
    SetProperty("ziliao", ziliao);
    SetProperty("huayuan", huayuan);
    SetProperty("attripoint", attripoint);
    SetProperty("ti", ti);
    SetProperty("bi", bi);
    SetProperty("nei", nei);
    SetProperty("gen", gen);
    SetProperty("jing", jing);
}

void LeadProperty::SetPropertys() {
    // The attributes are likewise nested, under "baseattri", and not at the top of the record.
    SetProperty("baseattri", baseattri);
}

void SubPartnersData::SetPropertys() {
    SetProperty("id", id);
    SetProperty("zizhi", zizhi);
    SetProperty("duanwei", duanwei);
}

void PartnersData::SetPropertys() {
    SetProperty("partner_num", partner_num);
    // The list is bound apart from `partner_num`; nothing here keeps the two in step.
    SetProperty("partners", partners);
}

void SubBackpackData::SetPropertys() {
    SetProperty("id", id);
    SetProperty("num", num);
}

void BackpackData::SetPropertys() {
    SetProperty("use_capacity", use_capacity);
    SetProperty("max_capacity", max_capacity);
    // Holds `SubBackpackData` entries, each with its own "id" and "num" keys.
    SetProperty("items", items);
}
