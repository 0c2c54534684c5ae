/*
 * Ties the settings members to their keys in the JSON text. Each section lists its pairs in its
 * own SetPropertys, and the list of ConfigData at the end joins the sections into one tree.
 * Loading and saving know the keys only from these lists, so a member left out of its list is
 * neither read nor written. The keys are the file's format: a renamed one no longer finds the
 * values stored under the old name.
 */
#include "client/KelData/Settings/ConfigData.h"

namespace settings {

void FloatText::SetPropertys() {
    SetProperty("critZoom", critZoom);
    SetProperty("movePosX", movePosX);
    SetProperty("movePosY", movePosY);
    SetProperty("moveTime", moveTime);
    SetProperty("multiAttackInterval", multiAttackInterval);
    SetProperty("multiPosX", multiPosX);
    SetProperty("multiPosY", multiPosY);
    SetProperty("posX", posX);
    SetProperty("posY", posY);
    SetProperty("scale01", scale01);
    SetProperty("scale01Time", scale01Time);
    SetProperty("scale02", scale02);
    SetProperty("scale02Time", scale02Time);
}

void ReadyAnimation::SetPropertys() {
    SetProperty("heightLeft", heightLeft);
    SetProperty("heightRight", heightRight);
    SetProperty("posXLeft", posXLeft);
    SetProperty("posXRight", posXRight);
    SetProperty("posYLeft", posYLeft);
    SetProperty("posYRight", posYRight);
    SetProperty("time1", time1);
    SetProperty("time2", time2);
}

void Role::SetPropertys() {
    SetProperty("posX", posX);
    SetProperty("posY", posY);
    SetProperty("rolePos", rolePos);
    SetProperty("scale", scale);
    SetProperty("testModel", testModel);
    SetProperty("zOrder", zOrder);
}

void Battle::SetPropertys() {
    // A nested section: its keys are listed in FloatText::SetPropertys and sit one level deeper in
    // the file.
    SetProperty("floatText", floatText);
    SetProperty("fullscreenPosX", fullscreenPosX);
    // The key is spelled with `Pox`, unlike `fullscreenPosX` before it, and has to match the file
    // letter for letter.
    SetProperty("fullscreenPoxY", fullscreenPoxY);
    SetProperty("interval", interval);
    SetProperty("normalPosX", normalPosX);
    SetProperty("normalPosY", normalPosY);
    SetProperty("oneSidePosX", oneSidePosX);
    SetProperty("oneSidePosY", oneSidePosY);
    // Here and in `roles` the file holds an array of objects, whose keys are listed by the
    // element's type, ReadyAnimation or Role.
    SetProperty("readyAnimations", readyAnimations);
    SetProperty("roles", roles);
    SetProperty("testSkillCoord", testSkillCoord);
    SetProperty("testSkillModel", testSkillModel);
    SetProperty("testSwitch", testSwitch);
}

void FrameSize::SetPropertys() {
    SetProperty("height", height);
    SetProperty("width", width);
}

void Area::SetPropertys() {
    SetProperty("areaHeight", areaHeight);
    SetProperty("areaPosX", areaPosX);
    SetProperty("areaPosY", areaPosY);
    SetProperty("areaWidth", areaWidth);
    SetProperty("isTaskAction", isTaskAction);
    SetProperty("level", level);
    SetProperty("tipsContent", tipsContent);
    SetProperty("tipsPos", tipsPos);
}

void Guide::SetPropertys() {
    SetProperty("areas", areas);
    SetProperty("guideStep", guideStep);
    SetProperty("newbie", newbie);
}

// The three slots are flat keys and not an array: `model02` belongs with `posX02`, `posY02` and
// `zorder02`. A further slot would need four new members and four new lines here. Note the small o
// in `zorder01`, where Role has `zOrder`.
void MapAnimation::SetPropertys() {
    SetProperty("model01", model01);
    SetProperty("model02", model02);
    SetProperty("model03", model03);
    SetProperty("posX01", posX01);
    SetProperty("posX02", posX02);
    SetProperty("posX03", posX03);
    SetProperty("posY01", posY01);
    SetProperty("posY02", posY02);
    SetProperty("posY03", posY03);
    SetProperty("zorder01", zorder01);
    SetProperty("zorder02", zorder02);
    SetProperty("zorder03", zorder03);
}

void MainMaps::SetPropertys() {
    SetProperty("mapAnimations", mapAnimations);
}

// The single text is wrapped in an object, so `attacks` in Songs is an array of entries like
// {"attack": "name"} and not of bare texts.
void Attack::SetPropertys() {
    SetProperty("attack", attack);
}

void Songs::SetPropertys() {
    SetProperty("animal", animal);
    SetProperty("attacks", attacks);
    SetProperty("background", background);
    SetProperty("battle", battle);
    SetProperty("button", button);
    SetProperty("click1", click1);
    SetProperty("click2", click2);
    SetProperty("click3", click3);
    SetProperty("demotion", demotion);
    SetProperty("failure", failure);
    SetProperty("levelup", levelup);
    SetProperty("login", login);
    SetProperty("lose", lose);
    SetProperty("openBox", openBox);
    SetProperty("promotion", promotion);
    SetProperty("recruit", recruit);
    SetProperty("sell", sell);
    // A number among file names, as is `volume` below; the member's type selects how the value is
    // converted.
    SetProperty("songSwitch", songSwitch);
    SetProperty("success", success);
    SetProperty("task", task);
    SetProperty("volume", volume);
    SetProperty("weapon", weapon);
    SetProperty("win", win);
    SetProperty("yueli", yueli);
}

void VersionCondition::SetPropertys() {
    SetProperty("major", major);
    SetProperty("minor", minor);
    SetProperty("serial", serial);
}

void VipConfig::SetPropertys() {
    // This key has an underscore and the next has none; both are spelled like their members.
    SetProperty("tianti_Ignore", tianti_Ignore);
    SetProperty("endlessIgnore", endlessIgnore);
}

}  // namespace settings

void ConfigData::SetPropertys() {
    SetProperty("battle", battle);
    SetProperty("eliteMapId", eliteMapId);
    SetProperty("frameSize", frameSize);
    SetProperty("guide", guide);
    SetProperty("mainMaps", mainMaps);
    SetProperty("mapId", mapId);
    SetProperty("songs", songs);
    // loginServerUrl appends the channel's suffix to a copy, so the address is saved without it
    // and does not grow with each load and save.
    SetProperty("url", url);
    SetProperty("versionCondition", versionCondition);
    SetProperty("videoSwitch", videoSwitch);
    SetProperty("vipConfig", vipConfig);
}
