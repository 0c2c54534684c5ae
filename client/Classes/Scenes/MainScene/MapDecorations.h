#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Adds what moves on a town's map, such as banners, clouds and petals: some to the map's panel, which lies behind the
/// figures, and some to the layer in front of them. Gives all that it added.
std::vector<engine::Ref<engine::Node>> addMapDecorations(int mapId, engine::Node& mapPanel, engine::Node& uiLayer);
