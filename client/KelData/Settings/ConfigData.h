#pragma once

#include <string>
#include <vector>

#include "client/KelData/Json/CJsonObjectBase.h"

/// The sections of the settings file. Members are named after their keys. Places and lengths are in design units, times
/// in milliseconds and scales in percent; a switch is on unless it is 0.
namespace settings {

/// How the numbers over a fighter swell and travel.
struct FloatText : CJsonObjectBase {
    int critZoom = 0;
    int movePosX = 0;
    int movePosY = 0;
    int moveTime = 0;
    int multiAttackInterval = 0;
    int multiPosX = 0;
    int multiPosY = 0;
    int posX = 0;
    int posY = 0;
    int scale01 = 0;
    int scale01Time = 0;
    int scale02 = 0;
    int scale02Time = 0;

    void SetPropertys() override;
};

/// One step of a battle's opening.
struct ReadyAnimation : CJsonObjectBase {
    int heightLeft = 0;
    int heightRight = 0;
    int posXLeft = 0;
    int posXRight = 0;
    int posYLeft = 0;
    int posYRight = 0;
    int time1 = 0;
    int time2 = 0;

    void SetPropertys() override;
};

/// One place on the battlefield.
struct Role : CJsonObjectBase {
    int posX = 0;
    int posY = 0;
    int rolePos = 0;
    int scale = 0;
    std::string testModel;
    int zOrder = 0;

    void SetPropertys() override;
};

struct Battle : CJsonObjectBase {
    FloatText floatText;
    int fullscreenPosX = 0;
    int fullscreenPoxY = 0;
    int interval = 0;
    int normalPosX = 0;
    int normalPosY = 0;
    int oneSidePosX = 0;
    int oneSidePosY = 0;
    std::vector<ReadyAnimation> readyAnimations;
    std::vector<Role> roles;
    int testSkillCoord = 0;
    std::string testSkillModel;
    /// Shows the test models in place of those of the game's data.
    int testSwitch = 0;

    void SetPropertys() override;
};

struct FrameSize : CJsonObjectBase {
    int height = 0;
    int width = 0;

    void SetPropertys() override;
};

/// One step of the newbie guide: the rectangle that it highlights, and its tip.
struct Area : CJsonObjectBase {
    int areaHeight = 0;
    int areaPosX = 0;
    int areaPosY = 0;
    int areaWidth = 0;
    int isTaskAction = 0;
    int level = 0;
    /// In GBK, unlike every other text of the game.
    std::string tipsContent;
    int tipsPos = 0;

    void SetPropertys() override;
};

struct Guide : CJsonObjectBase {
    std::vector<Area> areas;
    /// Counted from 1.
    int guideStep = 0;
    int newbie = 0;

    void SetPropertys() override;
};

/// Up to three armatures that enliven a map of the hub.
struct MapAnimation : CJsonObjectBase {
    std::string model01;
    std::string model02;
    std::string model03;
    int posX01 = 0;
    int posX02 = 0;
    int posX03 = 0;
    int posY01 = 0;
    int posY02 = 0;
    int posY03 = 0;
    int zorder01 = 0;
    int zorder02 = 0;
    int zorder03 = 0;

    void SetPropertys() override;
};

struct MainMaps : CJsonObjectBase {
    std::vector<MapAnimation> mapAnimations;

    void SetPropertys() override;
};

struct Attack : CJsonObjectBase {
    std::string attack;

    void SetPropertys() override;
};

/// The sound files, by occasion.
struct Songs : CJsonObjectBase {
    std::string animal;
    std::vector<Attack> attacks;
    std::string background;
    std::string battle;
    std::string button;
    std::string click1;
    std::string click2;
    std::string click3;
    std::string demotion;
    std::string failure;
    std::string levelup;
    std::string login;
    std::string lose;
    std::string openBox;
    std::string promotion;
    std::string recruit;
    std::string sell;
    int songSwitch = 0;
    std::string success;
    std::string task;
    int volume = 0;
    std::string weapon;
    std::string win;
    std::string yueli;

    void SetPropertys() override;
};

struct VersionCondition : CJsonObjectBase {
    int major = 0;
    int minor = 0;
    int serial = 0;

    void SetPropertys() override;
};

/// Whether the battles of the ladder and of the endless challenge are skipped.
struct VipConfig : CJsonObjectBase {
    int tianti_Ignore = 0;
    int endlessIgnore = 0;

    void SetPropertys() override;
};

}  // namespace settings

/// The settings file, which also keeps the little progress that the server does not.
struct ConfigData : CJsonObjectBase {
    static constexpr int kNoMap = -1;

    settings::Battle battle;
    /// The elite stage that was played last; 0 or `kNoMap` for none.
    int eliteMapId = 0;
    settings::FrameSize frameSize;
    settings::Guide guide;
    settings::MainMaps mainMaps;
    /// The story stage that was played last; 0 or `kNoMap` for none.
    int mapId = 0;
    settings::Songs songs;
    std::string url;
    settings::VersionCondition versionCondition;
    int videoSwitch = 0;
    settings::VipConfig vipConfig;

    void SetPropertys() override;
};
