#pragma once

#include <cstdint>

#include "engine/scene/ColorRect.h"
#include "engine/scene/Touch.h"

/// Covers the window with a pulsing icon and, while visible, swallows every touch. The screen that waits owns it.
class LoadingLayer : public engine::ColorRect, public engine::TouchListener {
public:
    static constexpr int kTouchPriority = -129;

    static engine::Ref<LoadingLayer> create(engine::Color color = {0, 0, 0}, std::uint8_t opacity = 255);

    LoadingLayer(engine::Color color, std::uint8_t opacity);

    /// Turns the icon by a step now and then, for an owner that schedules it.
    void update(float seconds);

    bool onTouchBegan(const engine::Touch&) override { return isVisible(); }

private:
    void scheduleCycleSprite();

    engine::Node& m_icon;
    float m_elapsed = 0;
};
