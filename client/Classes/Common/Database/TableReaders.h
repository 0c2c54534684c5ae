/*
 * Gives named access to single cells, where the type of the column argument selects the table. The
 * readers pass their keys to numberAt or textAt, which find the row and convert or copy the cell;
 * the setters fetch the row with rowAt and write through it. Writes change the table in memory and
 * not kel.db. Since the shared cursors are not involved, these calls can be made in the middle of
 * a loop that walks a table by its cursor.
 */
#pragma once

// Readers and writers of single cells, named after their table: "SysData" for a static table and "UserData" for a
// player's, "Param" for a number and "Str" for a text. A missing row reads as 0 or "" and ignores writes, silently.

#include "client/Classes/Common/Database/Tables.h"
#include "client/KelData/KelUtilities/Encoding.h"

// VIP

/// Always 0: a role's VIP record is read through `CVipu_U`.
constexpr unsigned GetVipuUserDataParam(unsigned, VipColumn) {
    // Both arguments are ignored and no table is consulted.
    return 0;
}
inline unsigned GetVipinfoSysDataParam(unsigned level, VipInfoColumn column) {
    return numberAt(level, column);
}
inline unsigned GetVipdayawardinfoSysDataParam(unsigned level, VipDayAwardInfoColumn column) {
    return numberAt(level, column);
}
inline unsigned GetViplevelawardinfoSysDataParam(unsigned level, VipLevelAwardInfoColumn column) {
    return numberAt(level, column);
}
inline unsigned GetVipdaychongzhiawardinfoSysDataParam(unsigned tier, VipDayChongzhiAwardInfoColumn column) {
    return numberAt(tier, column);
}
// The row must have exactly this key; there is no fallback to a lower one. If the table has rows
// 1, 3 and 5, asking for 4 gives 0.
inline unsigned GetViptimeschongzhiawardinfoSysDataParam(unsigned times, VipTimesChongzhiAwardInfoColumn column) {
    return numberAt(times, column);
}

// Activities

inline unsigned GetActivityonlineawardinfoSysDataParam(unsigned box, ActivityOnlineAwardInfoColumn column) {
    return numberAt(box, column);
}
// The text is a copy, so it stays valid when the row is later replaced or deleted.
inline std::string GetActivityonlineawardinfoSysDataStr(unsigned box, ActivityOnlineAwardInfoColumn column) {
    return textAt(box, column);
}
inline unsigned GetDailytaskUserDataParam(unsigned roleId, DailyTaskColumn column) {
    return numberAt(roleId, column);
}
inline unsigned GetChouqianuUserDataParam(unsigned roleId, ChouqianColumn column) {
    return numberAt(roleId, column);
}
inline unsigned GetChouqiansSysDataParam(unsigned stick, ChouqianInfoColumn column) {
    return numberAt(stick, column);
}
inline std::string GetChouqiansSysDataStr(unsigned stick, ChouqianInfoColumn column) {
    return textAt(stick, column);
}
inline unsigned GetTaoismbuySysDataParam(unsigned index, TaoismBuyColumn column) {
    return numberAt(index, column);
}
inline std::string GetTaoismbuySysDataStr(unsigned index, TaoismBuyColumn column) {
    return textAt(index, column);
}
inline unsigned GetItemmanufactureSysDataParam(unsigned recipe, ItemManufactureColumn column) {
    return numberAt(recipe, column);
}

// Mail

inline unsigned GetMailuUserDataParam(unsigned roleId, unsigned mailId, MailColumn column) {
    return numberAt(roleId, mailId, column);
}
inline std::string GetMailuUserDataStr(unsigned roleId, unsigned mailId, MailColumn column) {
    return textAt(roleId, mailId, column);
}
// Does not create a mail: the row must already be in the table. The value is stored as signed
// text, so 4294967295 is written as "-1".
inline void SetMailuUserDataParam(unsigned roleId, unsigned mailId, MailColumn column, unsigned value) {
    rowAt<MailColumn>(roleId, mailId).set(column, value);
}
inline void SetMailuUserDataStr(unsigned roleId, unsigned mailId, MailColumn column, std::string value) {
    rowAt<MailColumn>(roleId, mailId).set(column, std::move(value));
}

// House

inline unsigned GetMaiduUserDataParam(unsigned roleId, MaidColumn column) {
    return numberAt(roleId, column);
}
// The column type is spelled out for rowAt because it cannot be deduced from the id alone.
inline void SetMaiduUserDataParam(unsigned roleId, MaidColumn column, unsigned value) {
    rowAt<MaidColumn>(roleId).set(column, value);
}
// MaidInfoColumn leads to the static table and MaidColumn to the player's. The enums do not
// convert into each other, so a mix-up does not compile.
inline unsigned GetMaidsSysDataParam(unsigned level, MaidInfoColumn column) {
    return numberAt(level, column);
}
inline std::string GetMaidsSysDataStr(unsigned level, MaidInfoColumn column) {
    return textAt(level, column);
}
inline unsigned GetHousesSysDataParam(unsigned level, HouseInfoColumn column) {
    return numberAt(level, column);
}
inline std::string GetHousesSysDataStr(unsigned level, HouseInfoColumn column) {
    return textAt(level, column);
}
inline unsigned GetFruitposuUserDataParam(unsigned roleId, unsigned plot, FruitposColumn column) {
    return numberAt(roleId, plot, column);
}
// A column outside the table's width is ignored, as is the one of the first key.
inline void SetFruitposuUserDataParam(unsigned roleId, unsigned plot, FruitposColumn column, unsigned value) {
    rowAt<FruitposColumn>(roleId, plot).set(column, value);
}
inline unsigned GetFruitpossSysDataParam(unsigned plot, FruitposInfoColumn column) {
    return numberAt(plot, column);
}
inline unsigned GetFruitPicksSysDataParam(unsigned type, FruitPickInfoColumn column) {
    return numberAt(type, column);
}
// The order of the keys matters: type 2 at level 3 and type 3 at level 2 are different rows.
inline unsigned GetFruitsSysDataParam(unsigned type, unsigned level, FruitInfoColumn column) {
    return numberAt(type, level, column);
}
inline unsigned GetSeedsSysDataParam(unsigned type, unsigned level, SeedInfoColumn column) {
    return numberAt(type, level, column);
}

// Servers

inline unsigned GetMsservlistuUserDataParam(unsigned serverId, MsServListColumn column) {
    return numberAt(serverId, column);
}
/// Decoded from the escapes in which the server sends it.
inline std::string GetMsservlistuUserDataStr(unsigned serverId, MsServListColumn column) {
    // The cell keeps its escaped form and is decoded anew on each call.
    return KelUtilities::netStrToUTF8(textAt(serverId, column));
}
