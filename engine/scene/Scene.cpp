/*
 * Gives a new scene the director's frame size, once, at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    Node::setSize(Director::shared().frameSize());
}

}  // namespace engine
