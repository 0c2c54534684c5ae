/*
 * Fills the frame with a coloured rectangle and keeps an icon at its centre pulsing and fading
 * through two endless actions that run side by side. Turning the icon is separate: update gathers
 * the elapsed seconds and, once a step is due, hands over to scheduleCycleSprite.
 */
#include "client/Classes/Widgets/LoadingLayer.h"

#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr int kIconZ = 1;
constexpr float kPulseScale = 1.5f;
constexpr float kFadeSeconds = 1;
constexpr float kSecondsPerStep = 50;
constexpr float kStepAngle = 11.25f;
constexpr float kLastAngle = 45;

}  // namespace

Ref<LoadingLayer> LoadingLayer::create(Color color, std::uint8_t opacity) {
    return make<LoadingLayer>(color, opacity);
}

LoadingLayer::LoadingLayer(Color color, std::uint8_t opacity)
    : ColorRect{Director::shared().frameSize(), color, opacity},
      m_icon{addChild(make<Sprite>("iconbsx_009.png"), kIconZ)} {
    TouchDispatcher::shared().add(*this, kTouchPriority, Swallow::Yes);

    m_icon.setPosition(windowCentre());
    autoScale(m_icon);
    const float factor = windowFactors().y;
    m_icon.run(act::forever(act::sequence(act::scaleTo(factor, factor * kPulseScale), act::scaleTo(factor, factor))));
    m_icon.run(act::forever(act::sequence(act::fadeOut(kFadeSeconds), act::fadeIn(kFadeSeconds))));
}

void LoadingLayer::update(float seconds) {
    m_elapsed += seconds;
    if (m_elapsed < kSecondsPerStep) return;
    // Starts again from zero, so one long frame turns the icon by one step at most.
    m_elapsed = 0;
    scheduleCycleSprite();
}

void LoadingLayer::scheduleCycleSprite() {
    // From 0 the icon goes to 11.25, 22.5, 33.75 and 45; the next sum, 56.25, exceeds kLastAngle
    // and gives 0.
    const float angle = m_icon.rotation() + kStepAngle;
    m_icon.setRotation(angle > kLastAngle ? 0 : angle);
}
