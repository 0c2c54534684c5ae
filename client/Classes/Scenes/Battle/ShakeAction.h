#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// Jolts its node about, ever harder, and then puts it back. The node that runs it owns it.
class ShakeAction : public engine::IntervalAction {
public:
    /// As strong along both axes.
    static engine::Ref<ShakeAction> create(float duration, float strength);
    static engine::Ref<ShakeAction> createWithStrength(float duration, float strengthX, float strengthY);

    /// `strength` is the largest offset along each axis.
    ShakeAction(float duration, engine::Vec2 strength) : IntervalAction{duration}, m_strength{strength} {}

private:
    void onStart() override;
    void update(float progress) override;
    void onStop() override;

    engine::Vec2 m_strength;
    engine::Vec2 m_start{0, 0};
};
