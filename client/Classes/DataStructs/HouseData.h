#pragma once

// The house, its maid and the plots of its ingot tree. Their cells are read through `GetMaiduUserDataParam` and its
// kin.

#include <string>

#include "client/Classes/Common/Database/TableReaders.h"

/// The `state` of a plot.
enum class PlotState { Closed, Empty, Growing, Ripe };

void initSysmaidData();
void initUmaidData();
void initSysfruitData();
void initUfruitData();

/// Of the level that the signed-in role's maid or house has; 0 or "" before its record has come.
unsigned GetMaidsSysDataParamByRole(MaidInfoColumn column);
std::string GetMaidsSysDataStrByRole(MaidInfoColumn column);
unsigned GetHousesSysDataByRole(HouseInfoColumn column);
