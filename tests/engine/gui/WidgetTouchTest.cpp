/*
 * Sends simulated touches through the layers and checks which widget takes them and which events
 * follow. A touch is given to a widget when it begins, and that widget then gets a release or a
 * cancel, depending on where the finger lifts and whether the widget is still there. Listeners may
 * hide, remove or replace what is being touched, so several tests do that in the middle of a
 * touch.
 */
#include "engine/gui/Gui.h"
#include "tests/support/GuiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kSpot{100, 100};
constexpr Vec2 kElsewhere{600, 600};

class WidgetTouch : public GuiTest {
protected:
    /// 80 x 40 around the spot.
    Button& addButton(Node& parent) {
        Button& button = parent.add<Button>();
        button.setSize({80, 40});
        button.setPosition(kSpot);
        button.onPush(note("push"));
        button.onRelease(note("release"));
        button.onCancel(note("cancel"));
        button.onLongClick(note("long"));
        return button;
    }

    // The listener keeps the pointer and not a copy of the text, so pass string literals.
    Widget::Listener note(const char* event) {
        return [this, event] { m_events.emplace_back(event); };
    }
    // Empties the list, so each check sees just the events since the last one.
    std::vector<std::string> takeEvents() { return std::exchange(m_events, {}); }

private:
    std::vector<std::string> m_events;
};

TEST_F(WidgetTouch, EndsInAReleaseOnTheWidgetAndInACancelElsewhere) {
    const Button& button = addButton(layer());

    tap(kSpot);
    // Waiting after the release shows that no late long click follows.
    run(1);
    EXPECT_THAT(takeEvents(), ElementsAre("push", "release"));

    finger().begin(kSpot);
    EXPECT_TRUE(button.looksPressed());
    finger().move(kElsewhere);
    EXPECT_FALSE(button.looksPressed());
    // Long enough for a long click, but the finger has left the button, so none comes.
    run(1);
    finger().end(kElsewhere);
    EXPECT_THAT(takeEvents(), ElementsAre("push", "cancel"));

    finger().begin(kSpot);
    run(2);
    finger().end(kSpot);
    // A long click does not replace the release, and it comes once however long the finger stays.
    EXPECT_THAT(takeEvents(), ElementsAre("push", "long", "release"));
}

TEST_F(WidgetTouch, GoesToTheTopmostWidgetThatIsShownEnabledAndNotClipped) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture and get all they
        // change as arguments.
        void (*change)(Panel&, Button&);
        bool stillTakesIt;
    };
    const Case cases[] = {
        {"transparent", [](Panel& panel, Button&) { panel.setOpacity(0); }, true},
        {"disabled look", [](Panel&, Button& button) { button.setDisabledLook(true); }, true},
        {"no listener", [](Panel&, Button& button) { button.onRelease(nullptr); }, true},
        {"plain panel above", [](Panel& panel, Button&) { panel.add<Panel>(kLayoutSize); }, true},
        {"hidden ancestor", [](Panel& panel, Button&) { panel.setVisible(false); }, false},
        {"disabled", [](Panel&, Button& button) { button.setEnabled(false); }, false},
        {"clipped", [](Panel& panel, Button&) { panel.setClipping(true); }, false},
        {"scaled away", [](Panel& panel, Button&) { panel.setScale(0.5f); }, false},
        {"anchored away",
         [](Panel&, Button& button) {
             // The button begins 0.1 x 80 = 8 to the right of its position, at x = 108, and misses
             // the spot at 100.
             button.setAnchor({-0.1f, 0});
         },
         false},
        {"lower z", [](Panel& panel, Button&) { panel.setZ(-1); }, false},
    };
    // Takes the touch whenever the button under test does not.
    Button& below = addButton(layer());
    for (const Case& each : cases) {
        // The panel covers 0 to 50 and the button sits outside it at 100, so clipping cuts the
        // button off. Scaling by 0.5 moves its centre to (50, 50) and its right edge to 70.
        Panel& panel = layer().add<Panel>(Size{50, 50});
        Button& button = addButton(panel);
        each.change(panel, button);
        EXPECT_EQ(GuiLayer::widgetAt(kSpot), each.stillTakesIt ? &button : &below) << each.what;
        // The next case must again start with the lower button alone.
        panel.remove();
    }
}

TEST_F(WidgetTouch, AnUpperLayerTakesOnlyWhatHitsItsWidgets) {
    addButton(layer());
    // Covers the whole window in a layer above, but without a listener it lets touches through.
    Panel& veil = scene().add<GuiLayer>().add<Panel>(kLayoutSize);

    tap(kSpot);
    EXPECT_THAT(takeEvents(), ElementsAre("push", "release"));

    veil.onTap(note("veil"));
    tap(kSpot);
    EXPECT_THAT(takeEvents(), ElementsAre("veil"));
}

TEST_F(WidgetTouch, AListenerMayRemoveItsLayerAndARemovedWidgetIsNotReleased) {
    Button& first = addButton(layer());
    finger().begin(kSpot);
    first.remove();
    run(1);
    finger().end(kSpot);
    // Removal during the touch ends it with a cancel, and lifting the finger later adds nothing.
    EXPECT_THAT(takeEvents(), ElementsAre("push", "cancel"));

    GuiLayer& upper = scene().add<GuiLayer>();
    // The layer goes while its own button is still handling the release.
    addButton(upper).onRelease([&upper] { upper.remove(); });
    tap(kSpot);
    run(0.1f);
    EXPECT_EQ(GuiLayer::widgetAt(kSpot), nullptr);
}

TEST_F(WidgetTouch, ACheckBoxTogglesAfterItsReleaseListener) {
    CheckBox& box = layer().add<CheckBox>();
    box.setSize({40, 40});
    box.setPosition(kSpot);
    std::vector<bool> seen;
    box.onRelease([&] { seen.push_back(box.isSelected()); });

    tap(kSpot);
    tap(kSpot);
    // The listener sees the state from before the toggle: false at the first tap, true at the
    // second.
    EXPECT_THAT(seen, ElementsAre(false, true));
    EXPECT_FALSE(box.isSelected());
}

TEST_F(WidgetTouch, OnlyOuterButtonsWithAReleaseListenerSound) {
    addAsset("click.mp3", "");
    Panel& root = layer().add<Panel>();
    Button& outer = addButton(root.add<Panel>());
    const Button& inner = outer.add<Button>();
    const Button& textButton = root.add<Button>("", "", "", WidgetKind::TextButton);
    // Reaches the button inside the nested panel, but passes over a button within a button and the
    // text button.
    root.setChildrenButtonMusic("click.mp3");
    EXPECT_THAT(inner.musicFile(), IsEmpty());
    EXPECT_THAT(textButton.musicFile(), IsEmpty());

    tap(kSpot);
    outer.onRelease(nullptr);
    tap(kSpot);
    // Two taps but one sound, because the second finds no release listener.
    EXPECT_THAT(effects(), ElementsAre("click.mp3"));
}

TEST_F(WidgetTouch, ATouchHandedOnToATextFieldGivesItTheKeyboard) {
    TextField& field = layer().add<TextField>("姓名", 24, Size{200, 50});
    field.setPosition(kSpot);
    field.setMaxLength(3);
    // The cover lies over the field. It hides itself and begins a new touch at the same point,
    // from within the handling of the first.
    addButton(layer()).onPush([](Widget& cover) {
        cover.setVisible(false);
        finger().begin(cover.touchPoints().start);
    });

    tap(kSpot);
    Keyboard::shared().compose("yun");
    EXPECT_EQ(field.plainText(), "yun");
    // Text that is still being composed is shown but does not yet belong to the field's value.
    EXPECT_EQ(field.text(), "");
    Keyboard::shared().type("云\n中飞鹤");
    Keyboard::shared().pressBackspace();
    // The line break is dropped and the limit of 3 cuts off the last character, so the backspace
    // leaves two.
    EXPECT_EQ(field.text(), "云中");

    // A tap outside takes the keyboard away, and what is typed next does not reach the field.
    tap(kElsewhere);
    Keyboard::shared().type("鹤");
    EXPECT_EQ(field.text(), "云中");
}

}  // namespace
}  // namespace engine
