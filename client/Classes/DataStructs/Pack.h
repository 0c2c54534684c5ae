#pragma once

#include <array>

#include "client/Classes/DataStructs/ItemData.h"

/// The older, fixed container that `LocalPlayer` still carries. The game's bag is `BgDataManager`.
struct Pack {
    static constexpr int kMaxCapacity = 256;
    static constexpr int kStackLimit = 5;

    std::array<ItemCount, 150> cells;
};

struct BackPack : Pack {};
struct Warehouse : Pack {};
