#pragma once

// The two games of chance: the lottery of fortune sticks, and buying tao points, whose outcomes are numbered from 1.
// An outcome that does not exist gives 0 or "".

#include <string>

#include "client/Classes/Common/Database/TableReaders.h"

void initSyschouqianData();
void initUchouqianData();
void initSystaoismbuyData();

/// The tao points that the outcome gives.
int GetTaoismByBuyIndex(int index);
int GetTaoismQualityByBuyIndex(int index);
/// With the points filled in.
std::string GetTaoismBuyDes(int index);
int GetTaoismBuyMaxIndex();
