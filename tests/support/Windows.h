#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"

/// The windows a screen is tried in: the size it is laid out for, a wide phone's and a large screen's.
inline auto everyWindow() {
    return testing::Values(engine::Size{1280, 720}, engine::Size{1600, 720}, engine::Size{1920, 1080});
}

/// Names a case after its window, as "1600x720".
inline std::string windowName(const testing::TestParamInfo<engine::Size>& window) {
    return engine::format("%.0fx%.0f", window.param.width, window.param.height);
}
