/*
 * Ties the members of the hub's JSON records to the keys they are stored under. The keys are
 * literal strings, so renaming a member leaves the format alone, while changing a string breaks
 * the exchange with the other side. A new field needs a line here as well as its declaration.
 */
#include "client/Classes/Scenes/MainScene/HubRecords.h"

void UcLoginGameRole::SetPropertys() {
    SetProperty("roleLevel", roleLevel);
    SetProperty("roleName", roleName);
    SetProperty("zoneName", zoneName);
    SetProperty("roleId", roleId);
    SetProperty("zoneId", zoneId);
}

void Msglist::SetPropertys() {
    SetProperty("msgid", msgid);
    SetProperty("channelid", channelid);
    SetProperty("fromviplv", fromviplv);
    SetProperty("fromname", fromname);
    SetProperty("fromid", fromid);
    SetProperty("toname", toname);
    SetProperty("toid", toid);
    SetProperty("content", content);
}

void GetChatInfoData::SetPropertys() {
    // The elements are records themselves, and their keys come from Msglist::SetPropertys().
    SetProperty("msglist", msglist);
}

void PostChatInfoData::SetPropertys() {
    SetProperty("channelid", channelid);
    SetProperty("toid", toid);
    SetProperty("content", content);
    SetProperty("lastmsgid", lastmsgid);
}

void Festival::SetPropertys() {
    SetProperty("status", status);
    SetProperty("id", id);
    SetProperty("name", name);
    SetProperty("count", count);
    SetProperty("img", img);
    SetProperty("img_p", img_p);
    SetProperty("x", x);
    SetProperty("y", y);
}

void FestivalStatusData::SetPropertys() {
    SetProperty("festivals", festivals);
}
