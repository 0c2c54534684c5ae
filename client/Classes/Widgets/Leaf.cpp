/*
 * Lets leaves drift down the window without end, one for each picture. Every leaf runs three
 * actions at once: a fall to a landing point, a sway about a pivot and a spin. When the fall ends,
 * resetLeafPos removes the leaf and addLeaf puts a new one near the top. The node tag is handed on
 * each time and ties the leaf to its picture and motion.
 */
#include "client/Classes/Widgets/Leaf.h"

#include <array>
#include <cstdlib>

#include "client/KelData/KelUtilities/Numbers.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace KelUtilities;

namespace {

struct Motion {
    float fallSeconds;
    float swaySeconds;
    float firstTurn;
    float secondTurn;
};
// The turns are relative and follow each other. The first two rows return to their starting angle,
// while the third gains 30 with every pair of turns.
constexpr std::array<Motion, 3> kMotions{{{10, 2.5f, -80, 80}, {14, 3.2f, -100, 100}, {8, 4, -90, 120}}};

/// A leaf's node tag is this plus the index of its picture, and chooses its motion too.
constexpr int kFirstTag = 100;

/// Far above the leaf, so that turning it swings it.
constexpr Vec2 kPivot{0.5f, 3};
constexpr float kScale = 0.5f;
constexpr float kDepth = 60;
constexpr float kSwayRate = 3;
constexpr float kSpinSeconds = 8;
constexpr float kSpinDirection = 45;

// The first flight starts in design units, each leaf farther to the left.
constexpr Vec2 kFirstStart{200, 720};
constexpr float kStartSpacing = 250;
constexpr int kStartJitterX = 50;
constexpr int kStartJitterY = 100;

// Landings and later starts are in window units.
constexpr float kLandingY = 30;
constexpr int kLandingSpread = 250;
constexpr int kRestartSpread = 200;
struct Start {
    float y;
    float rotation;
};
constexpr Start kFirstLeaf{600, 30};
constexpr Start kOtherLeaves{570, 50};

float randomBelow(int limit) {
    srand48(Clock::shared().wallMilliseconds());
    // Gives a whole number from 0 to limit - 1, so 250 yields at most 249. The limit must not be
    // zero.
    return static_cast<float>(lrand48() % limit);
}

}  // namespace

Leaf::Leaf(std::vector<std::string> pictures) : m_pictures{std::move(pictures)} {
    for (int i = 0; i < std::ssize(m_pictures); ++i) {
        const Vec2 jitter{rangedRand(-kStartJitterX, kStartJitterX), rangedRand(-kStartJitterY, kStartJitterY)};
        // Before the jitter the leaves start at x 200, -50, -300 and so on, so the later ones
        // begin left of the window.
        const Vec2 start = kFirstStart - Vec2{kStartSpacing * static_cast<float>(i), 0} + jitter;
        addLeaf(kFirstTag + i, autoPoint(start), kFirstLeaf.rotation);
    }
}

void Leaf::addLeaf(int tag, Vec2 position, float rotation) {
    Sprite& leaf = add<Sprite>(m_pictures[tag - kFirstTag]);
    leaf.setNodeTag(tag);
    leaf.setAnchor(kPivot);
    leaf.setScale(kScale);
    leaf.setDepth(kDepth);
    leaf.setPosition(position);
    leaf.setRotation(rotation);
    playLeafAnim(leaf);
}

void Leaf::playLeafAnim(Node& leaf) {
    // Tag 100 takes row 1, tag 101 row 2 and tag 102 row 0; further leaves use the rows again.
    const Motion& motion = kMotions[leaf.nodeTag() % kMotions.size()];
    const auto turn = [&](float angle) { return act::easeInOut(act::rotateBy(motion.swaySeconds, angle), kSwayRate); };
    const Vec2 landing{Director::shared().frameSize().width - randomBelow(kLandingSpread), kLandingY};

    // Only this sequence ends, and its last step starts the next flight. The two below run as long
    // as the leaf does.
    leaf.run(act::sequence(act::moveTo(motion.fallSeconds, landing), act::call({this, &Leaf::resetLeafPos})));
    leaf.run(act::forever(act::sequence(turn(motion.firstTurn), turn(motion.secondTurn))));
    leaf.run(act::forever(act::orbit(kSpinSeconds, 0, 360, kSpinDirection)));
}

void Leaf::resetLeafPos(Node& leaf) {
    // The landed leaf is replaced, not moved back, so the new one has a fresh rotation and one set
    // of actions instead of a second on top of the first.
    leaf.remove();
    const Start& start = leaf.nodeTag() == kFirstTag ? kFirstLeaf : kOtherLeaves;
    addLeaf(leaf.nodeTag(), {randomBelow(kRestartSpread), start.y}, start.rotation);
}
