#pragma once

#include "engine/gui/Widget.h"

namespace engine {

/// A point that holds nodes and widgets. Unlike a panel it is adapted to the window as a whole, by its scale.
class NodeContainer : public Widget {};

}  // namespace engine
