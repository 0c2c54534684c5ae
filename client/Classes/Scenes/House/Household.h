#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

/// What the screens of the house share.
namespace Household {

/// Of a countdown while it runs.
inline constexpr engine::Color kWaitingColor{255, 0, 0};

/// Both are 0 until the role's record has come.
int houseLevel();
int maidLevel();

/// Leaves the widgets alone for a maid of no known level.
void showMaid(engine::ImageView& picture, engine::Label& name);

}  // namespace Household
