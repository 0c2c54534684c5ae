#pragma once

// Small settings that screens read: common texts, the timings of models, and prices. What is missing gives 0 or "".

#include <string>
#include <string_view>

#include "client/Classes/Common/Database/Tables.h"
#include "client/Classes/DataStructs/GameConstants.h"

/// The first key of `common_info`.
enum class CommonInfoGroup { MoneyDescriptions = 3, UnmirroredEffects = 4 };
using CommonInfoEnum = CommonInfoColumn;

std::string g_getCommonInfoStr(CommonInfoGroup group, int index, CommonInfoEnum column);
unsigned g_getCommonInfoInt(CommonInfoGroup group, int index, CommonInfoEnum column);
/// How a drop of that kind is described.
std::string g_getMoneyDesc(EMONEY kind);
/// Whether a skill's effect is mirrored when the second side plays it.
bool g_isNeedFlipSkill(std::string_view effect);

/// The milliseconds from the start of a model's attacks to their hit and to their end.
struct ModelConfig {
    unsigned modelId = 0;
    unsigned attackReachMs = 0;
    unsigned attackEndMs = 0;
    unsigned skillAttackReachMs = 0;
    unsigned skillAttackEndMs = 0;
    std::string modelName;
};

void initSysModelData();
unsigned g_getModelConfigValue(int modelId, ModelConfigColumn column);
/// Of the last row with that name.
ModelConfig g_getModelConfigStructFromModelName(std::string_view name);

void initSShopMallData();
unsigned getShopDataParam(int mallId, int itemId, ShopConfigColumn column);
