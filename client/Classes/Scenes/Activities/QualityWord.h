#pragma once

#include "client/Classes/DataStructs/GameConstants.h"

/// The colour word of a daily task's or a fortune's quality. Unlike an item's, their quality 0 stands for none.
inline std::string qualityWord(int quality) {
    return quality == 0 ? std::string{} : qualityColorName(quality);
}
