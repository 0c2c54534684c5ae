#pragma once

// What the client needs to show a fight: monsters, encounters, buffs, attribute combinations and divine weapons.
// What is missing gives 0 or "".

#include <string>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/GameConstants.h"

/// The encounter id of a fight that has none.
inline constexpr int kNoEncounter = -1;

void initSysFightData();
bool initSysShenbingData();

unsigned monsterGetDataParm(int monsterId, MonsterInfoColumn column);
std::string monsterGetDataStr(int monsterId, MonsterInfoColumn column);
/// By how much a monster is stronger for coming in a small group, and for its quality.
float getMonsterRenShuParam(int monsterId);
float getMonsterQualityParam(int monsterId);
/// An estimate whose multiplier is cut to a whole number, often 0; the server does not fight by it.
unsigned monsterGetBaseAttri(int monsterId, EBASEATTRI attribute, int level);
unsigned beastBaseAttriGetDataParm(int emphasisId, PropertiesEmphasisConfigColumn column);
unsigned beastLevelAttriGetDataParm(int level, BeastLevelAttriColumn column);
unsigned fightStandAttriGetDataParam(int level, FightStandAttriShuzhiColumn column);

unsigned mingleiBeastGetDataParm(int encounterId, MingleiBeastInfoColumn column);
std::string mingleiBeastGetDataStr(int encounterId, MingleiBeastInfoColumn column);
/// The encounter's own level if it has one, else the role's.
int getMingleiBeastLv(int roleId, int encounterId);

unsigned getBuffInfoDataParam(int buffId, BuffInfoColumn column);
unsigned getBuffShuzhiDataParam(int level, BuffShuzhiColumn column);
/// The columns of `buff_shuzhi` that size what a buff adds and what it takes.
BuffShuzhiColumn getBuffinfoAddShizhiId(int buffId);
BuffShuzhiColumn getBuffinfoReduceShizhiId(int buffId);
/// Has a stand-in for a buff that does not exist.
std::string getBufferIcon(int buffId);

/// The weight of an attribute in a combination.
unsigned getAttriCombDataParam(int combination, EBASEATTRI attribute);
bool isAttriInCombine(EBASEATTRI attribute, int combination);
std::string getAttriCombName(int combination);

unsigned shenbingGetDataParam(int shenbingId, ShenbingInfoColumn column);
std::string shenbingGetName(int shenbingId);
std::string shenbingGetModel(int shenbingId);
