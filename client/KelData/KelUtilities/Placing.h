#pragma once

#include <string>

#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/scene/Node.h"

/// Adds a widget that is made in code to its parent, and gives it back: `addAt(card, make<Label>(name), kNamePlace)`.
namespace KelUtilities {

/// For a parent that is adapted to the window as a whole.
template <class T>
T& addAt(engine::Node& parent, const engine::Ref<T>& child, engine::Vec2 position, int z = 0, std::string name = {}) {
    child->setPosition(position);
    if (!name.empty()) child->setName(std::move(name));
    return parent.addChild(child, z);
}

/// For a parent that is in window units already: maps the point from design units, and scales the child to the window.
template <class T>
T& addScaledAt(engine::Node& parent, const engine::Ref<T>& child, engine::Vec2 point, int z = 0, float scale = 1) {
    autoScale(*child, scale);
    return addAt(parent, child, autoPoint(point), z);
}

}  // namespace KelUtilities
