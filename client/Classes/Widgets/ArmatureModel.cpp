/*
 * Builds armature figures that the player can press or drag, with the behaviour chosen by the
 * listeners that each factory installs. A single pointer shared by all figures names the one that
 * holds the touch: onTouchBegan claims it, onTouchMoved and onTouchEnded call listeners only for
 * its holder, and an end or a cancel clears it. The drag listener reads the touch point that
 * onTouchMoved has stored just before.
 */
#include "client/Classes/Widgets/ArmatureModel.h"

#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/armature/ArmatureLibrary.h"

using namespace engine;
using namespace KelUtilities;

namespace {

/// The model that holds the touch, or null.
const ArmatureModel* selectedModel = nullptr;

}  // namespace

Ref<ArmatureModel> ArmatureModel::create(const std::string& model, int touchPriority) {
    if (!ArmatureLibrary::find(model)) return nullptr;
    auto figure = make<ArmatureModel>(touchPriority);
    figure->setModel(model);
    return figure;
}

Ref<ArmatureModel> ArmatureModel::createPlaying(const std::string& model, Vec2 position, int touchPriority) {
    // The name is checked before it is registered, and the inner create can still give null, so
    // each caller tests the result.
    Ref<ArmatureModel> figure = modelExists(model) ? create(addArmatureFileInfo(model), touchPriority) : nullptr;
    if (!figure) return nullptr;

    figure->play(kIdleMovement);
    figure->setPosition(position);
    return figure;
}

Ref<ArmatureModel> ArmatureModel::create(const std::string& model, Vec2 centre, int touchPriority) {
    Ref<ArmatureModel> figure = createPlaying(model, centre, touchPriority);
    if (!figure) return nullptr;

    // Comes after the null check, so a missing model leaves the present holder its touch.
    resetSinglObj();
    // Centred while still unscaled: the owner gives it its own scale and centres it again.
    figure->setCenterPosition(centre);
    figure->m_onMove = {figure.get(), &ArmatureModel::armatureMoveEvent4Drag};
    figure->m_onRelease = {figure.get(), &ArmatureModel::armatureReleaseEvent};
    autoScale(*figure);
    return figure;
}

Ref<NodeContainer> ArmatureModel::create(const std::string& model, Vec2 position, int tag, Listener onRelease) {
    const Ref<ArmatureModel> figure = createPlaying(model, position, kDefaultTouchPriority);
    if (!figure) return nullptr;

    figure->setNodeTag(tag);
    figure->m_onPush = {figure.get(), &ArmatureModel::armaturePushEvent};
    figure->m_onMove = {figure.get(), &ArmatureModel::armatureMoveEvent};
    // A listener passed in replaces the one that plays the idle movement again, so after a tap
    // without a move the listener itself has to end the pressed movement.
    figure->m_onRelease = onRelease ? onRelease : Listener{figure.get(), &ArmatureModel::armatureReleaseEvent};
    autoScale(*figure);
    return wrapInContainer(figure, kFigureZ);
}

Ref<NodeContainer> ArmatureModel::create(const std::string& model, Vec2 position, int tag, int touchPriority) {
    const Ref<ArmatureModel> figure = createPlaying(model, position, touchPriority);
    if (!figure) return nullptr;

    figure->setNodeTag(tag);
    figure->m_onMove = {figure.get(), &ArmatureModel::armatureMoveEvent4Drag};
    autoScale(*figure);
    return wrapInContainer(figure, kFigureZ);
}

void ArmatureModel::resetSinglObj() {
    selectedModel = nullptr;
}

ArmatureModel::ArmatureModel(int touchPriority) {
    // Touches are not swallowed, so figures that overlap can hear the same one; selectedModel
    // keeps it to the first that claims it.
    TouchDispatcher::shared().add(*this, touchPriority, Swallow::No);
}

ArmatureModel::~ArmatureModel() {
    // A pointer left behind here would dangle, and since it is not null no other figure could
    // claim a touch.
    if (selectedModel == this) resetSinglObj();
}

NodeContainer* ArmatureModel::container() const {
    return dynamic_cast<NodeContainer*>(parent());
}

void ArmatureModel::setCenterPosition(Vec2 centre) {
    // At scale 0.5 and height 200, the centre (300, 400) gives the position (300, 350). The result
    // depends on the scale at the time of the call.
    setPosition(centre - Vec2{0, scale().y * size().height / 2});
}

void ArmatureModel::setPositionPlus(float x, float y) {
    setPosition(autoPoint(x, y));
    autoScale(*this);
}

void ArmatureModel::armaturePushEvent() {
    play(kPressedMovement);
}

void ArmatureModel::armatureMoveEvent() {
    play(kIdleMovement);
}

void ArmatureModel::armatureReleaseEvent() {
    play(kIdleMovement);
    m_onReleaseExt(*this);
}

void ArmatureModel::armatureMoveEvent4Drag() {
    setCenterPosition(m_lastTouchPoint);
    m_onMoveExt(*this);
}

bool ArmatureModel::onTouchBegan(const Touch& touch) {
    if (!selectedModel && isInArmature(touch.position)) {
        selectedModel = this;
        m_onPush(*this);
    }
    return true;
}

void ArmatureModel::onTouchMoved(const Touch& touch) {
    // Stored before the holder is tested, so isInRect works for figures without the touch too, and
    // the drag listener sees the new point.
    m_lastTouchPoint = touch.position;
    if (selectedModel == this) m_onMove(*this);
}

void ArmatureModel::onTouchEnded(const Touch& touch) {
    if (selectedModel != this) return;
    // Let go before the listener runs, so that it finds no holder, and also when the touch ends
    // off the figure and no listener is called.
    resetSinglObj();
    if (isInArmature(touch.position)) m_onRelease(*this);
}

void ArmatureModel::onTouchCancelled(const Touch&) {
    if (selectedModel == this) resetSinglObj();
}
