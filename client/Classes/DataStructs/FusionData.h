#pragma once

// The recipes that fuse several of one item into another. A material's first recipe answers for it; one that has no
// recipe gives 0.

#include <vector>

#include "client/Classes/DataStructs/ItemData.h"

/// How many of the material one fusion takes.
int g_getFusionItemNum(int materialId);
int g_getFusedItemId(int materialId);
/// In ten-thousandths.
int g_getSuccRatio(int materialId);

/// What the bag holds of the materials of one group of recipes, once for each recipe and in their order.
std::vector<ItemCount> g_getCanFusionItems(int type);
