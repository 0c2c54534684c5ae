/*
 * Declares the records as plain structs over a JSON base, with single values kept as text and
 * nested records or vectors for the rest. A new field needs a matching line in its struct's
 * `SetPropertys`, or it is not tied to a key.
 */
#pragma once

// The reply records that the local player holds.

#include <string>
#include <vector>

#include "client/KelData/Json/CJsonObjectBase.h"

/// The reply to `LoginGame`; "str1" is the login token.
struct LoginGameData : CJsonObjectBase {
    std::string method;
    std::string result;
    // `urlParams` copies this when it is made, so a request built before the login reply is stored
    // does not carry the new token.
    std::string str1;

    void SetPropertys() override;
};

/// The reply to `GetRoleList`; "param1" is the role's id, or "0" when the account has none.
struct GetRoleListData : CJsonObjectBase {
    std::string method;
    std::string result;
    std::string param1;

    void SetPropertys() override;
};

// The amounts are decimal text and must be converted before any arithmetic or comparison; as text,
// "9" sorts after "10".
struct Money : CJsonObjectBase {
    std::string exp;
    std::string silver;
    std::string gold;
    std::string ganwu;
    std::string xingdongli;
    std::string shengwang;
    std::string daoxin;
    std::string xiapo;
    std::string hunshi;
    std::string rongyu;
    std::string xuantie;

    void SetPropertys() override;
};

// A wrapper that mirrors the JSON, where the amounts lie under a "money" key.
struct RoleMoneyData : CJsonObjectBase {
    Money money;

    void SetPropertys() override;
};

// The lead's attributes, kept as text like the amounts in `Money`.
struct SubLeadProperty : CJsonObjectBase {
    std::string hp;
    std::string outattack;
    std::string inattack;
    std::string outdef;
    std::string indef;
    std::string mingzhong;
    std::string evade;
    std::string crit;
    std::string renxing;
    std::string sudu;
    std::string bengjia;
    std::string xiejing;
    std::string antihurt;
    std::string ziliao;
    std::string huayuan;
    std::string attripoint;
    std::string ti;
    std::string bi;
    std::string nei;
    std::string gen;
    std::string jing;

    void SetPropertys() override;
};

// Adds only the outer "baseattri" level around the attributes.
struct LeadProperty : CJsonObjectBase {
    SubLeadProperty baseattri;

    void SetPropertys() override;
};

struct SubPartnersData : CJsonObjectBase {
    std::string id;
    std::string zizhi;
    std::string duanwei;

    void SetPropertys() override;
};

// `partner_num` is text from the record, so use the size of `partners` when walking the list.
struct PartnersData : CJsonObjectBase {
    std::string partner_num;
    std::vector<SubPartnersData> partners;

    void SetPropertys() override;
};

// One entry of the `items` list in `BackpackData`.
struct SubBackpackData : CJsonObjectBase {
    std::string id;
    std::string num;

    void SetPropertys() override;
};

/// One page of the bag.
struct BackpackData : CJsonObjectBase {
    std::string use_capacity;
    std::string max_capacity;
    std::vector<SubBackpackData> items;

    void SetPropertys() override;
};
