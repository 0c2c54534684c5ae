/*
 * Computes where things stand on the tilted ground of the endless challenge and how the role walks
 * over it. The way runs right along a lower row, climbs through a bend on the right and returns
 * left along an upper row; monster points, stopping places, routes and walking times follow that
 * shape. Design units go through autoPoint on the way out, and seenAt turns a point of the ground
 * into a place on the window.
 */
#include "client/Classes/Scenes/Endless/EndlessGround.h"

#include <algorithm>
#include <cmath>

#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace KelUtilities;

namespace EndlessGround {
namespace {

// Of 41 degrees.
constexpr float kTiltSine = 0.656059f;
constexpr float kTiltCosine = 0.7547096f;

constexpr Vec2 kMonsterPoints[kMonsters] = {{280, 160}, {680, 160}, {1080, 160}, {800, 690}, {480, 690}};
constexpr int kFirstOnUpperRow = 3;

constexpr float kLowerRowY = 160;
constexpr float kStepHeight = 270;
/// The way climbs by one step to each bend, and by another to the next row.
enum Step { kLowerRow, kBend, kUpperRow };

constexpr float kLeftBendX = -240;
constexpr float kLeftEndX = 120;
constexpr float kRightEndX = 1170;
constexpr float kRightBendX = 1530;
/// From farther left the role would cut the corner.
constexpr float kNearRightEndX = 980;
constexpr float kNextEntranceY = 2378;

constexpr float kSecondsPerMonster = 0.5f;
constexpr float kBendSeconds = 0.8f;
constexpr float kExitSeconds = 0.3f;

Vec2 wayPoint(float x, int step) {
    const Vec2 unit = autoPoint(x, kStepHeight);
    // Unscaled, step 2 lies at 160 + 2 * 270 = 700. The step height is rounded down before it is
    // multiplied, so that all steps are equal.
    return {unit.x, std::floor(autoPoint(0, kLowerRowY).y) + static_cast<float>(step) * std::floor(unit.y)};
}

}  // namespace

void layBack(Node& ground) {
    ground.setCameraEye({0, -kTiltSine, kTiltCosine});
}

void standUpright(Node& node) {
    node.setCameraEye({0, kTiltSine, kTiltCosine});
}

Rect seenAt(Vec2 foot, const Rect& area) {
    // The higher a foot lies on the ground, the farther off it is, so its area shrinks towards the
    // window's centre. Foot y 0 gives 1 and no shrinking.
    const float distance = 1 + foot.y * kTiltSine / Director::shared().eyeDistance();
    const auto seen = [&](Vec2 point) {
        return windowCentre() + (Vec2{foot.x, foot.y * kTiltCosine} + point - windowCentre()) / distance;
    };
    return Rect::between(seen(area.origin), seen({area.right(), area.top()}));
}

Vec2 monsterPoint(int position) {
    return autoPoint(kMonsterPoints[position]);
}

float facing(int position) {
    return position < kFirstOnUpperRow ? 1 : -1;
}

Vec2 entrance() {
    return wayPoint(kLeftEndX, kLowerRow);
}

Vec2 exit() {
    return wayPoint(kLeftEndX, kUpperRow);
}

Vec2 spotBeyond(int position, float width) {
    // The width plays no part at the last monster. Elsewhere it does: position 1 with width 200
    // gives x 680 + 200 = 880, unscaled.
    if (position == kLastPosition) return exit();
    const Step row = position < kFirstOnUpperRow ? kLowerRow : kUpperRow;
    return {monsterPoint(position).x + facing(position) * width, wayPoint(0, row).y};
}

Vec2 stageOffset() {
    return autoPoint(0, kTileHeight / kTiltSine);
}

Route routeBeyond(Vec2 from, int position, float width) {
    Route route{from};
    if (position >= kFirstOnUpperRow && from.y < wayPoint(0, kBend).y) {
        // From (120, 160) to position 4 the route takes the corner at 1170, the bend at 1530, 1170
        // on the upper row and the exit at 120.
        if (position == kLastPosition && from.x < autoPoint(kNearRightEndX, 0).x) {
            route.push_back(wayPoint(kRightEndX, kLowerRow));
        }
        route.push_back(wayPoint(kRightBendX, kBend));
        route.push_back(wayPoint(kRightEndX, kUpperRow));
    }
    route.push_back(spotBeyond(position, width));
    return route;
}

Route routeToNextStage(Vec2 from) {
    return {from,
            wayPoint(kLeftBendX, 3),
            wayPoint(kLeftEndX, 4),
            wayPoint(kRightEndX, 4),
            wayPoint(kRightBendX, 5),
            wayPoint(kRightEndX, 6),
            wayPoint(kLeftEndX, 6),
            wayPoint(kLeftBendX, 7),
            autoPoint(kLeftEndX, kNextEntranceY)};
}

float walkSeconds(int lastDefeated, int position) {
    if (position <= 1) return kSecondsPerMonster;

    const int passed = std::max(position - lastDefeated, 0);
    const float straight = static_cast<float>(passed) * kSecondsPerMonster;
    if (position < kFirstOnUpperRow) return straight;
    if (position < kLastPosition) return straight + kBendSeconds;
    // From 0 to 4 takes 2 + 0.3 + 0.8 = 3.1 seconds. From 2 to 4 only two are passed, which leaves
    // out the bend time: 1.3 seconds.
    return straight + kExitSeconds + (passed >= kFirstOnUpperRow ? kBendSeconds : 0);
}

}  // namespace EndlessGround
