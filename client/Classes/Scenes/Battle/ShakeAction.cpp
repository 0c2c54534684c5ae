/*
 * Throws the node to a random offset from the place saved in onStart, scaled by progress: with
 * strength 10, halfway through, at most 5 either way; onStop restores that place, and offsets
 * never add up, as each starts from m_start.
 */
#include "client/Classes/Scenes/Battle/ShakeAction.h"

#include <cstdlib>

#include "engine/scene/Node.h"

using namespace engine;

namespace {

/// From -1 up to 1.
float swing() {
    return static_cast<float>(2 * drand48() - 1);
}

}  // namespace

Ref<ShakeAction> ShakeAction::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

Ref<ShakeAction> ShakeAction::createWithStrength(float duration, float strengthX, float strengthY) {
    return make<ShakeAction>(duration, Vec2{strengthX, strengthY});
}

void ShakeAction::onStart() {
    m_start = target().position();
}

void ShakeAction::update(float progress) {
    target().setPosition(m_start + progress * m_strength * Vec2{swing(), swing()});
}

void ShakeAction::onStop() {
    target().setPosition(m_start);
}
