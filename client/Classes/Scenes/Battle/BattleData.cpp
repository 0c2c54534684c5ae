/*
 * Ties the fields of the fight record types to their names in the data and converts recorded site
 * numbers. The fields are strings throughout, and code such as `BattleAction` turns them into
 * numbers when it needs them. `recordedSite` is where the record's way of counting sites meets
 * that of the battle code.
 */
#include "client/Classes/Scenes/Battle/BattleData.h"

#include "client/Classes/Scenes/Battle/BattleSite.h"
#include "client/KelData/KelUtilities/Text.h"

// Here and in the records below, each quoted name is the same as its member's.
void Fighterrecord::SetPropertys() {
    SetProperty("attackeid", attackeid);
    SetProperty("beattackid", beattackid);
    SetProperty("beattacktype", beattacktype);
    SetProperty("attackzhenqi_begin", attackzhenqi_begin);
    SetProperty("attackzhenqi_max", attackzhenqi_max);
    SetProperty("attacknuqi_begin", attacknuqi_begin);
    SetProperty("attacknuqi_max", attacknuqi_max);
    SetProperty("beattackzhenqi_begin", beattackzhenqi_begin);
    SetProperty("beattackzhenqi_max", beattackzhenqi_max);
    SetProperty("beattacknuqi_begin", beattacknuqi_begin);
    SetProperty("beattacknuqi_max", beattacknuqi_max);
    SetProperty("mapid", mapid);
    SetProperty("musicid", musicid);
}

void Siterecord::SetPropertys() {
    SetProperty("site", site);
    SetProperty("id", id);
    SetProperty("type", type);
    SetProperty("hp_begin", hp_begin);
    SetProperty("hp_max", hp_max);
    SetProperty("name", name);
}

// `befirecount` tells how many entries of the hit list belong to this release. `BattleAction`
// finds its hits by adding these up, so one wrong count shifts the hits of every later action.
void Skillrelease::SetPropertys() {
    SetProperty("skillid", skillid);
    SetProperty("site", site);
    SetProperty("recovezhenqi", recovezhenqi);
    SetProperty("recovenuqi", recovenuqi);
    SetProperty("expendzhenqi", expendzhenqi);
    SetProperty("expendnuqi", expendnuqi);
    SetProperty("befiresite", befiresite);
    SetProperty("befirecount", befirecount);
    SetProperty("round", round);
}

// One site may have several of these within an action. `buffereid` is a list separated by commas,
// while `evade`, `crit` and `multattack` are read as flags.
void Befirerecord::SetPropertys() {
    SetProperty("site", site);
    SetProperty("recovehp", recovehp);
    SetProperty("hurt", hurt);
    SetProperty("evade", evade);
    SetProperty("antihurt", antihurt);
    SetProperty("crit", crit);
    SetProperty("multattack", multattack);
    SetProperty("xixue", xixue);
    SetProperty("deductzhenqi", deductzhenqi);
    SetProperty("deductnuqi", deductnuqi);
    SetProperty("buffereid", buffereid);
}

void Roundrecord::SetPropertys() {
    SetProperty("round", round);
    SetProperty("side", side);
    SetProperty("recoverzhenqi", recoverzhenqi);
    SetProperty("ziliao1", ziliao1);
    SetProperty("ziliao2", ziliao2);
    SetProperty("ziliao3", ziliao3);
}

// Records count sites from 1 and the battle code from 0, so "1" gives 0. A number below 1 or above
// `kCount` gives `kNone`, which callers must not use as an index.
int recordedSite(const std::string& number) {
    const int site = KelUtilities::StringToInt(number);
    return site >= 1 && site <= BattleSite::kCount ? site - 1 : BattleSite::kNone;
}
