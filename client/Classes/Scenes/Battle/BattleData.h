#pragma once

// A fight as the server records it, in five sections. Every value is a text, a flag is set when it is "1", and sites
// count from 1. Zhenqi is a side's inner force and nuqi its rage.

#include <string>
#include <vector>

#include "client/KelData/Json/CJsonObjectBase.h"

/// What holds for the whole fight. The attacker is the left side.
struct Fighterrecord : CJsonObjectBase {
    std::string attackeid;
    std::string beattackid;
    std::string beattacktype;
    std::string attackzhenqi_begin;
    std::string attackzhenqi_max;
    std::string attacknuqi_begin;
    std::string attacknuqi_max;
    std::string beattackzhenqi_begin;
    std::string beattackzhenqi_max;
    std::string beattacknuqi_begin;
    std::string beattacknuqi_max;
    std::string mapid;
    std::string musicid;

    void SetPropertys() override;
};

/// Who stands on a site.
struct Siterecord : CJsonObjectBase {
    std::string site;
    /// The job, or the kind of partner, monster, beast or shenbing.
    std::string id;
    std::string type;
    std::string hp_begin;
    std::string hp_max;
    /// Server text.
    std::string name;

    void SetPropertys() override;
};

/// One action.
struct Skillrelease : CJsonObjectBase {
    std::string skillid;
    std::string site;
    std::string recovezhenqi;
    std::string recovenuqi;
    std::string expendzhenqi;
    std::string expendnuqi;
    /// The main target.
    std::string befiresite;
    /// How many of the hit records are this action's; they follow those of the actions before it.
    std::string befirecount;
    std::string round;

    void SetPropertys() override;
};

/// What an action does to one target.
struct Befirerecord : CJsonObjectBase {
    std::string site;
    std::string recovehp;
    std::string hurt;
    std::string evade;
    /// Damage thrown back at the actor.
    std::string antihurt;
    std::string crit;
    std::string multattack;
    /// Life that the actor drains.
    std::string xixue;
    std::string deductzhenqi;
    std::string deductnuqi;
    /// All the buffs that the target carries afterwards, with commas between.
    std::string buffereid;

    void SetPropertys() override;
};

/// What a side regains when a round begins.
struct Roundrecord : CJsonObjectBase {
    std::string round;
    /// "left" or "right".
    std::string side;
    std::string recoverzhenqi;
    /// The healing of each fighter.
    std::string ziliao1;
    std::string ziliao2;
    std::string ziliao3;

    void SetPropertys() override;
};

struct BattleData1 : CJsonObjectBase {
    Fighterrecord fighterrecord;

    void SetPropertys() override { SetProperty("fighterrecord", fighterrecord); }
};

struct BattleData2 : CJsonObjectBase {
    std::vector<Siterecord> siterecord;

    void SetPropertys() override { SetProperty("siterecord", siterecord); }
};

struct BattleData3 : CJsonObjectBase {
    std::vector<Skillrelease> skillrelease;

    void SetPropertys() override { SetProperty("skillrelease", skillrelease); }
};

struct BattleData4 : CJsonObjectBase {
    std::vector<Befirerecord> befirerecord;

    void SetPropertys() override { SetProperty("befirerecord", befirerecord); }
};

struct BattleData5 : CJsonObjectBase {
    std::vector<Roundrecord> roundrecord;

    void SetPropertys() override { SetProperty("roundrecord", roundrecord); }
};

/// The site, counted from 0, that a record names; `BattleSite::kNone` when there is no such site.
int recordedSite(const std::string& number);
