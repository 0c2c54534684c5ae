#pragma once

#include "engine/gui/LoadingBar.h"

namespace engine {

/// A loading bar whose percentage follows the finger.
class Slider : public LoadingBar {
public:
    Slider() : LoadingBar{{}, 0, WidgetKind::Slider} { setTouchable(true); }

protected:
    void followFinger(Vec2 windowPoint) override {
        if (size().width > 0)
            setPercent(glm::round(100 * (toLocal(windowPoint).x - localRect().left()) / size().width));
    }
};

}  // namespace engine
