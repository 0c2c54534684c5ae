#pragma once

// The ladder's standings, as "str1" of `GetTianTiInfo` and `TiaoZhanTianTi` carries them. Numbers travel as texts, and
// names as escapes.

#include <string>
#include <vector>

#include "client/KelData/Json/CJsonObjectBase.h"

/// What is shown of anyone who stands on the ladder.
struct LadderRole : CJsonObjectBase {
    std::string role_id;
    std::string role_lv;
    std::string modle;
    std::string job_id;
    /// The combat power.
    std::string attackcal;
    std::string role_name;

    void SetPropertys() override {
        SetProperty("role_id", role_id);
        SetProperty("role_lv", role_lv);
        SetProperty("modle", modle);
        SetProperty("job_id", job_id);
        SetProperty("attackcal", attackcal);
        SetProperty("role_name", role_name);
    }
};

/// The signed-in role's own record.
struct Roletianti : LadderRole {
    std::string top_ranking;
    std::string cur_ranking;
    std::string win_times;
    std::string winning_streak_times;
    /// The challenges left today.
    std::string cur_tiaozhan_times;
    std::string max_tiaozhan_times;
    /// "0" when no reward is waiting.
    std::string award_id;

    void SetPropertys() override {
        LadderRole::SetPropertys();
        SetProperty("top_ranking", top_ranking);
        SetProperty("cur_ranking", cur_ranking);
        SetProperty("win_times", win_times);
        SetProperty("winning_streak_times", winning_streak_times);
        SetProperty("cur_tiaozhan_times", cur_tiaozhan_times);
        SetProperty("max_tiaozhan_times", max_tiaozhan_times);
        SetProperty("award_id", award_id);
    }
};

/// One rival.
struct Tiantilist : LadderRole {
    std::string ranking;

    void SetPropertys() override {
        LadderRole::SetPropertys();
        SetProperty("ranking", ranking);
    }
};

struct tianti_InfoData : CJsonObjectBase {
    tianti_InfoData() = default;
    explicit tianti_InfoData(std::string_view json) { DeSerialize(json); }

    Roletianti roletianti;
    /// Those who may be challenged, the largest ranking number first.
    std::vector<Tiantilist> tiantilist;

    void SetPropertys() override {
        SetProperty("roletianti", roletianti);
        SetProperty("tiantilist", tiantilist);
    }
};
