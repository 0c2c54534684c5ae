/*
 * Makes an armature that answers touches by itself, with no holder shared between figures. Each
 * touch event tests the enlarged touch area afresh and calls the push, move or release listener.
 * By default a push plays the pressed movement, while a move outside the area or a release inside
 * it brings back the idle one.
 */
#include "client/Classes/Widgets/ArmaturePlus.h"

#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/armature/ArmatureLibrary.h"

using namespace engine;
using namespace KelUtilities;

Ref<ArmaturePlus> ArmaturePlus::create(const std::string& model) {
    if (!ArmatureLibrary::find(model)) return nullptr;
    auto figure = make<ArmaturePlus>();
    figure->setModel(model);
    return figure;
}

Ref<NodeContainer> ArmaturePlus::create(const std::string& model, Vec2 position, int tag, Listener onRelease) {
    const Ref<ArmaturePlus> figure = modelExists(model) ? create(addArmatureFileInfo(model)) : nullptr;
    if (!figure) return nullptr;

    figure->comeAlive(std::move(onRelease));
    figure->setPosition(position);
    figure->setNodeTag(tag);
    autoScale(*figure);
    return wrapInContainer(figure, kFigureZ);
}

ArmaturePlus::ArmaturePlus() {
    TouchDispatcher::shared().add(*this, kTouchPriority, Swallow::No);
}

void ArmaturePlus::comeAlive(Listener onRelease) {
    play(kIdleMovement);
    m_onPush = {this, &ArmaturePlus::armaturePushEvent};
    m_onMove = {this, &ArmaturePlus::armatureMoveEvent};
    // A listener passed in takes the place of the idle one, so it decides what the figure plays
    // after a tap.
    m_onRelease = onRelease ? std::move(onRelease) : Listener{this, &ArmaturePlus::armatureReleaseEvent};
}

bool ArmaturePlus::isInArmature(Vec2 windowPoint) const {
    const Size box = autoSize(bounds().size);
    const Vec2 area = Vec2{box.width, box.height} * kFigureEnlargement;
    // The rectangle is laid so that the anchor falls on the position: an area of 200 by 300 with
    // the anchor (0.5, 0) at (400, 100) runs from (300, 100) to (500, 400).
    return Rect{position() - anchor() * area, {area.x, area.y}}.contains(windowPoint);
}

void ArmaturePlus::setPositionPlus(float x, float y) {
    setPosition(autoPoint(x, y));
    autoScale(*this);
}

void ArmaturePlus::armaturePushEvent() {
    play(kPressedMovement);
}

void ArmaturePlus::armatureMoveEvent() {
    play(kIdleMovement);
}

bool ArmaturePlus::onTouchBegan(const Touch& touch) {
    if (m_touchable && isInArmature(touch.position)) m_onPush(*this);
    return true;
}

void ArmaturePlus::onTouchMoved(const Touch& touch) {
    m_lastTouchPoint = touch.position;
    // Runs for each move outside the area, even if the touch never began on the figure. The point
    // above is stored even while the figure is not touchable.
    if (m_touchable && !isInArmature(touch.position)) m_onMove(*this);
}

void ArmaturePlus::onTouchEnded(const Touch& touch) {
    if (m_touchable && isInArmature(touch.position)) m_onRelease(*this);
}
