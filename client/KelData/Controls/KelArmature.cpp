/*
 * Makes an armature touchable as a widget and answers press and release with its movements.
 * `create` checks the model first, then puts the real armature in place of the empty one that the
 * constructor added. On a tilted stage, a touch is mapped back to the flat stage before the
 * ordinary hit test sees it.
 */
#include "client/KelData/Controls/KelArmature.h"

#include <cmath>

#include "client/KelData/KelUtilities/Armatures.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace KelUtilities;

namespace {

/// Where on the flat stage the point lies that the tilted stage shows at `touch`. The higher, the farther away it is.
Vec2 untilt(Vec2 touch, int tilt) {
    const Size window = Director::shared().frameSize();
    // At a tilt of 60 degrees the factor is 1 at y = 0 and 1.5 at the window's top, where a touch
    // 100 right of the middle counts as 150 right of it.
    const float distance = 1 + std::cos(glm::radians(static_cast<float>(tilt))) * touch.y / window.height;
    const Vec2 nearMiddle{window.width / 2, 0};
    return nearMiddle + (touch - nearMiddle) * distance;
}

}  // namespace

Ref<KelArmature> KelArmature::create(const std::string& model, int tilt) {
    if (!ArmatureLibrary::find(model)) return nullptr;
    auto widget = make<KelArmature>();
    widget->setArmature(make<Armature>(model));
    widget->m_tilt = tilt;
    return widget;
}

KelArmature::KelArmature() : m_armature{&add<Armature>()} {}

void KelArmature::setArmature(const Ref<Armature>& armature) {
    m_armature->remove();
    m_armature = &addChild(armature);
    setSize(armature->size());
    setAnchor(armature->anchor());
}

bool KelArmature::hitTest(Vec2 windowPoint) const {
    return Widget::hitTest(m_tilt == 0 ? windowPoint : untilt(windowPoint, m_tilt));
}

void KelArmature::onKelArmaturePushEvent() {
    if (m_armature->hasModel()) m_armature->play(kPressedMovement);
}

void KelArmature::onKelArmatureReleaseEvent() {
    if (m_armature->hasModel()) m_armature->play(kIdleMovement);
}
