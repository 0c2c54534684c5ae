// The messages, countdowns and effects that every screen can show.

#include <algorithm>

#include "client/Classes/DataStructs/BaseData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/BaseScene/BaseScene.h"
#include "client/KelData/Controls/Toasts.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureLibrary.h"

using namespace engine;

namespace {

constexpr float kEffectScale = 2;
/// The effect is shown enlarged, so a wider picture makes a sharper caption rather than a larger one.
constexpr float kWidestCaption = 440;
constexpr float kCaptionGrowSeconds = 0.5f;
constexpr float kCaptionRestSeconds = 0.7f;
constexpr int kArmatureZ = 210;

void onOnceArmatureEvent(Armature& armature, MovementEvent event, const std::string&) {
    if (event == MovementEvent::Complete) armature.remove();
}

}  // namespace

void BaseScene::ShowExcepMessage(int code) {
    ShowExcepMessage(ConvertExcepStr(code));
}

void BaseScene::ShowExcepMessage(const std::string& text) {
    KelControls::showScrollingText(text);
}

void BaseScene::ShowOkMessage(const std::string& text) {
    KelControls::showScrollingOkText(text);
}

void BaseScene::ShowPropertyMessage(const PropertyLines& lines) {
    KelControls::showPropertyMsg(lines);
}

// The label's tag holds the seconds still to be shown, so starting a label again just overwrites
// its count. A negative count leaves the text alone, and `countDown` passes the label over.
void BaseScene::startCountDown(Label& label, int seconds) {
    label.setTag(seconds);
    if (seconds >= 0) label.setText(KelUtilities::converToTimeStr(seconds));
    // A label is listed once however often it is started, since a second entry would take two
    // seconds off it at each tick.
    if (std::ranges::count(m_countDownLabels, &label, &Ref<Label>::get) == 0) m_countDownLabels.emplace_back(&label);
    if (!isScheduled(&BaseScene::countDown)) schedule({this, &BaseScene::countDown}, 1);
}

// One timer serves all labels. A label started at 3 shows 3, 2, 1 and 0 on successive ticks, and
// the fourth tick calls `afterCountDown`.
void BaseScene::countDown(float dt) {
    // By index, since `afterCountDown` may start further labels.
    for (std::size_t index = 0; index < m_countDownLabels.size(); ++index) {
        Label& label = *m_countDownLabels[index];
        const int seconds = label.tag();
        // A finished label is left at -1 and keeps its place, so the indexes passed to
        // `afterCountDown` don't shift.
        if (seconds < 0) continue;

        label.setText(KelUtilities::converToTimeStr(seconds));
        // The tag is stored before `afterCountDown` runs, so a new count that it sets on this
        // label isn't overwritten.
        label.setTag(seconds - 1);
        if (seconds == 0) afterCountDown(static_cast<int>(index), dt);
    }
}

// The effect goes onto the running screen, which need not be this one. Without a running screen or
// a particle container nothing is shown and `done` is not called.
void BaseScene::playParticleAndAction(const std::string& particle, const std::string& picture, Callback<Widget&> done) {
    BaseScene* screen = running();
    const Ref<NodeContainer> container = KelUtilities::createParticleContainer(particle);
    if (!screen || !container) return;

    container->setPosition(KelUtilities::windowCentre());
    KelUtilities::autoScale(*container, kEffectScale);
    screen->getUILayer().addChild(container, kEffectZ);

    auto& caption = container->add<ImageView>(picture);
    // The height limit is the caption's own height, so only the width can make it shrink.
    caption.fitInto({std::min(caption.size().width, kWidestCaption), caption.size().height});
    caption.setScale(0);
    // The caption runs the sequence, and the pointer handed to `done` is that of its parent, the
    // whole effect.
    caption.run(act::sequence(act::spawn(act::scaleTo(kCaptionGrowSeconds, 1), act::fadeIn(kCaptionGrowSeconds)),
                              act::delay(kCaptionRestSeconds),
                              act::call([done, effect = container.get()] { done(*effect); })));
}

void BaseScene::onPlayParticleAndAction(const std::string& record) {
    BaseData effect;
    effect.DeSerialize(record);
    // `particle` names the particle effect and `action` the caption's picture; a record that lacks
    // either shows nothing.
    if (effect.particle.empty() || effect.action.empty()) return;
    playParticleAndAction(effect.particle, effect.action, {this, &BaseScene::onPlayPaticleAndActionCompleted});
}

// This is called from the action of the caption, which is itself among the children removed here.
void BaseScene::onPlayPaticleAndActionCompleted(Widget& container) {
    container.setVisible(false);
    container.removeChildren();
}

void BaseScene::showArmatureOnce(const std::string& name) {
    const Ref<Armature> armature = KelUtilities::createArmature(name, KelUtilities::Playback::Once);
    if (!armature) return;

    armature->setPosition(KelUtilities::windowCentre());
    KelUtilities::autoScale(*armature);
    armature->onMovement(onOnceArmatureEvent);
    addChild(armature, kArmatureZ);
}

// An empty name loads nothing and reports nothing, so it must not be counted among the loads that
// `dataLoaded` is to hear of.
void BaseScene::initArmatureFiles(const std::string& name) {
    if (!name.empty()) ArmatureLibrary::loadAsync(name, {this, [this] { dataLoaded(1); }});
}
