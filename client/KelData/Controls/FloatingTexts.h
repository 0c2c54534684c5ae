#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// Words and numbers that rise over a fighter and remove themselves. They are children of their target, so over a
/// mirrored one they are mirrored back: that is what `upright = false` asks for.
namespace KelControls {

enum class FloatKind { Damage, Heal, Dodge };

struct FloatStyle {
    FloatKind kind = FloatKind::Damage;
    /// Adds the burst of a critical hit.
    bool crit = false;
    bool upright = true;
};

/// A number that moves as the settings' `battle.floatText` says. A dodge shows its picture and no number.
void showFloatText(engine::Node& target, int value, FloatStyle style = {});
/// The parts of a multi-hit, all at once.
void showFloatText(engine::Node& target, const std::vector<int>& values, FloatStyle style = {});
/// The number that the text starts with, as a heal.
void showFloatText(engine::Node& target, const std::string& text, bool upright = true);

/// A text such as a skill's name.
void showScrollingColorText(engine::Node& target, const std::string& text, engine::Color color, bool upright = true);

}  // namespace KelControls
