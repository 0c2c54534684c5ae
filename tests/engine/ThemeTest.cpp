/*
 * Loads the packaged layouts and expects no errors, then draws the theme sheet and checks that two
 * of its buttons are the widgets hit at their own centres.
 */
#include <gmock/gmock.h>

#include "engine/gui/Gui.h"
#include "tests/support/Layouts.h"
#include "tests/support/Stage.h"

using namespace engine;

TEST(Theme, EveryLayoutLoadsWithAllItsPictures) {
    Stage stage;
    const auto layouts = packagedLayouts();
    // Guards the loop below: with an empty list it would pass without checking a layout.
    ASSERT_THAT(layouts, testing::Contains("Loading_1.json"));

    for (const std::string& name : layouts) {
        EXPECT_TRUE(loadLayout(name)) << name;
        EXPECT_THAT(stage.takeErrors(), testing::IsEmpty()) << name;
    }
}

TEST(Theme, TheSheetDrawsAndItsControlsCanBeReached) {
    Stage stage;
    auto& layer = stage.scene().add<GuiLayer>();
    layer.addChild(loadLayout("ThemeSheet.json"));
    layer.button("TabItems").setEnabled(false);
    stage.runFrames();
    stage.shot("ThemeSheet");

    for (const char* name : {"gb", "TabSkills"}) {
        Widget& control = layer.button(name);
        EXPECT_EQ(GuiLayer::widgetAt(control.windowBounds().centre()), &control) << name;
    }
}
