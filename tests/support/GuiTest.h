#pragma once

#include <gmock/gmock.h>

#include "engine/gui/GuiLayer.h"
#include "tests/support/Stage.h"

/// A stage whose scene holds one GUI layer.
class GuiTest : public testing::Test, public Stage {
protected:
    engine::GuiLayer& layer() const { return m_layer; }
    /// For touches with no frame between their steps.
    static engine::TouchDispatcher& finger() { return engine::TouchDispatcher::shared(); }

private:
    engine::GuiLayer& m_layer = scene().add<engine::GuiLayer>();
};
