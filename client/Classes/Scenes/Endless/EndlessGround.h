#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// The geometry of the endless challenge: a ground that lies back in perspective, and the winding way across it.
/// Points are on that ground, in window units; a position counts the monsters from 0.
namespace EndlessGround {

inline constexpr int kMonsters = 5;
inline constexpr int kLastPosition = kMonsters - 1;
/// Of the ground's picture, in design units.
inline constexpr float kTileHeight = 1455;

void layBack(engine::Node& ground);
/// For a node on the ground.
void standUpright(engine::Node& node);
/// Where the window shows an area of something that stands upright at `foot`.
engine::Rect seenAt(engine::Vec2 foot, const engine::Rect& area);

engine::Vec2 monsterPoint(int position);
/// 1 on the lower row, whose monsters look left, and -1 on the upper one.
float facing(int position);
engine::Vec2 entrance();
engine::Vec2 exit();
/// Where the role stops once it has passed a monster of that width.
engine::Vec2 spotBeyond(int position, float width);
/// From a point of one stage to the same point of the next.
engine::Vec2 stageOffset();

// Each route begins with `from`.
using Route = std::vector<engine::Vec2>;
Route routeBeyond(engine::Vec2 from, int position, float width);
Route routeToNextStage(engine::Vec2 from);
float walkSeconds(int lastDefeated, int position);

}  // namespace EndlessGround
