#pragma once

// What "str1" of the festival's replies holds, once it is unescaped. A boss id of 0 says that the festival is closed.

#include <string>
#include <vector>

#include "client/KelData/Json/CJsonObjectBase.h"

/// How far the role has come with a boss.
struct BossProgress : CJsonObjectBase {
    std::string name;
    int lv = 0;
    int id = 0;
    int curCount = 0;
    /// What `curCount` must reach before the reward can be claimed.
    int count = 0;
    /// 1 once it is claimed.
    int rec = 0;

    void SetPropertys() override {
        SetProperty("name", name);
        SetProperty("lv", lv);
        SetProperty("id", id);
        SetProperty("curCount", curCount);
        SetProperty("count", count);
        SetProperty("rec", rec);
    }
};

struct Boss : BossProgress {
    std::string model;
    std::string img;
    std::vector<int> items;
    int rewardId = 0;

    void SetPropertys() override {
        BossProgress::SetPropertys();
        SetProperty("model", model);
        SetProperty("img", img);
        SetProperty("items", items);
        SetProperty("rewardId", rewardId);
    }
};

struct FestivalInfoData : CJsonObjectBase {
    std::vector<Boss> bosses;
    std::string title;
    std::string date;
    std::string info;

    void SetPropertys() override {
        SetProperty("bosses", bosses);
        SetProperty("title", title);
        SetProperty("date", date);
        SetProperty("info", info);
    }
};

struct FestivalChallengeData : BossProgress {
    /// Not 0 when the boss is beaten.
    int result = 0;
    int battleId = 0;
    /// Which boss, counted from 0.
    int pos = 0;

    void SetPropertys() override {
        BossProgress::SetPropertys();
        SetProperty("result", result);
        SetProperty("battleId", battleId);
        SetProperty("pos", pos);
    }
};

struct FestivalRewardData : CJsonObjectBase {
    int id = 0;
    /// The item of which one is granted, or 0.
    int rewardId = 0;
    int pos = 0;

    void SetPropertys() override {
        SetProperty("id", id);
        SetProperty("rewardId", rewardId);
        SetProperty("pos", pos);
    }
};
