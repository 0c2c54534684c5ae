/*
 * Drives the dialogs by taps and passing time on a test stage, and compares what they report with
 * the expected order. The fixture puts a tappable panel under the dialogs, and its listeners write
 * to the same list, so one comparison shows both what a dialog reported and whether a tap went
 * through to the screen. Layout, sound and the loading wheel are checked on the same stage.
 */
#include <gmock/gmock.h>

#include "client/Classes/Utilities/Dialogs.h"
#include "client/KelData/Settings/Settings.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A point near the corner, beside the box of the dialogs that are tapped here.
constexpr Vec2 kOutside{20, 20};

/// A screen that counts its taps, and a record of what a dialog reports.
struct Dialog : testing::Test {
    Dialog() {
        KelControls::createConfigData();
        stage.scene().add<Sprite>("bg_login.jpg").setPosition({640, 360});
        stage.scene().add<GuiLayer>().add<Panel>(Size{1280, 720}).onTap([this] { events.push_back("screen"); });
    }

    Ref<UIDialog> watched(Ref<UIDialog> dialog) {
        // The words tell the moment as well: OK has to come while the dialog is still on the
        // stage, and the close only once it has left its parent. "late ok" or "early" in the list
        // thus fails a test.
        dialog->addOkReleaseEvent([this](UIDialog& it) { events.push_back(it.isOnStage() ? "ok" : "late ok"); });
        dialog->addAfterCloseEvent([this, it = dialog.get()] { events.push_back(it->parent() ? "early" : "closed"); });
        return dialog;
    }

    Stage stage;
    std::vector<std::string> events;
};

TEST_F(Dialog, OnlyOkReportsOkAndEveryWayOutReportsTheClose) {
    stage.tap(watched(dlgDoOrCancel("确定？"))->button("ButtonDialogOk"));
    // The exchange empties the list, so the next part starts from nothing.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("ok", "closed"));

    stage.tap(watched(dlgDoOrCancel("确定？"))->button("ButtonDialogCancel"));
    watched(dlgDoOrCancel("确定？"));
    stage.tap(kOutside);
    watched(dlgDoOrCancel("确定？"))->setAutoClose(2);
    // Just short of the 2 seconds, so only the two dialogs before have closed. The next 0.2
    // seconds pass the limit.
    stage.run(1.9);
    EXPECT_THAT(events, ElementsAre("closed", "closed"));
    stage.run(0.2);
    // With no dialog left, the tap reaches the panel, which shows that nothing invisible stays
    // behind to catch it.
    stage.tap(kOutside);
    EXPECT_THAT(events, ElementsAre("closed", "closed", "closed", "screen"));
}

TEST_F(Dialog, ATapOnItsBodyOrBesideAPinnedOneDoesNothing) {
    const auto dialog = watched(dlgDoOrCancel("黄金不足，是否前往充值？"));
    stage.shot("dialog-question");
    stage.tap(dialog->label("TextArea"));
    dialog->touchAnyWhereToClose(false);
    dialog->setAutoClose(0);
    stage.tap(kOutside);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Dialog, LeavesTheScreenBesideItsBoxAsItWas) {
    // Taken before any dialog opens, so a layout that shades the whole screen would show up as a
    // different colour.
    const Color screen = stage.colorAt(kOutside);
    for (const char* layout : {"chongzhitishi.json", "BatchUse.json", "xinshouyindao_1.json", "fubentanchu_1.json",
                               "Onlinerecharge_1.json"}) {
        const auto dialog = UIDialog::show(layout);
        EXPECT_EQ(stage.colorAt(kOutside), screen) << layout;
        dialog->close();
    }
}

TEST_F(Dialog, ClosingItFromItsOkListenerOrTwiceReportsOneClose) {
    const auto dialog = watched(dlgDoOrCancel("确定？"));
    // Takes the place of the listener that watched has set, which is why no "ok" is expected
    // below.
    dialog->addOkReleaseEvent([](UIDialog& it) { it.close(); });
    stage.tap(dialog->button("ButtonDialogOk"));
    dialog->close();
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(Dialog, LeavesItsOwnSceneAlsoWhenAnotherIsRunning) {
    const auto dialog = dlgLoading({});
    // The dialog stays in the first scene, so closing must go by its own parent and not by the
    // scene that is running.
    Director::shared().pushScene(make<Scene>());
    stage.runFrames();
    dialog->close();
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(Dialog, ItsButtonsClickOnlyWhileSoundIsOn) {
    stage.tap(dlgConfirm("有声")->button("ButtonDialogOk"));
    const auto second = dlgConfirm("无声");
    // Switched off when the second dialog already exists, so the switch must be read at the tap
    // and not when the dialog is built.
    g_pConfigData->songs.songSwitch = 0;
    stage.tap(second->button("ButtonDialogOk"));
    EXPECT_THAT(stage.effects(), ElementsAre("aaa-click3.mp3"));
}

TEST_F(Dialog, AValueStaysInItsRangeAndReachesTheOkListener) {
    const auto dialog = UIDialog::show("BatchUse.json", EDIALOG_TYPE::Value);
    int chosen = 0;
    dialog->addOkReleaseEvent([&](UIDialog& it) { chosen = it.value(); });
    dialog->setValue(1, 3, 3);
    stage.shot("dialog-value");

    std::vector<std::string> shown;
    // The value starts at 3, the top of its range from 1 to 3. The first Add therefore changes
    // nothing, and neither does the third Minus.
    for (const std::string button : {"Add", "Minus", "Minus", "Minus", "Add"}) {
        stage.tap(dialog->button("ButtonDialog" + button));
        shown.push_back(dialog->label("LabelDialogValue").text());
    }
    stage.tap(dialog->button("ButtonDialogOk"));
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "1", "2"));
    EXPECT_EQ(chosen, 2);
}

TEST_F(Dialog, TheLoadingWheelTurnsOnceASecondAndKeepsTouchesOffUntilItsTimeIsUp) {
    const auto dialog = watched(dlgLoading({.seconds = 3, .autoClose = true}));
    EXPECT_TRUE(stage.hasLogged("ButtonDialogOk not exist!"));
    stage.run(1.5);
    // One turn a second makes 1.5 × 360 = 540 degrees; the 7 degrees allow for about a fiftieth of
    // a second.
    EXPECT_NEAR(dialog->centreImage().rotation(), 540, 7);
    stage.shot("dialog-loading");

    stage.tap(kOutside);
    EXPECT_THAT(events, IsEmpty());
    // Brings the time to 3.1 seconds, just past the 3 that were asked for.
    stage.run(1.6);
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST(MessageDialog, IsCentredWithItsOneButtonInAnyWindow) {
    Stage stage{{1600, 720}};
    const auto dialog = dlgConfirm("服务器正在维护，请稍后再试。", "公告");
    stage.shot("dialog-message");

    EXPECT_EQ(dialog->label("TextArea").text(), "    服务器正在维护，请稍后再试。");
    EXPECT_EQ(dialog->label("Label_ts").text(), "公告");
    EXPECT_FALSE(dialog->button("ButtonDialogCancel").isVisible());
    // Half of the 1600 that this window is wide, where the 1280 of the other tests would give 640.
    EXPECT_NEAR(dialog->button("ButtonDialogOk").windowBounds().centre().x, 800, 1);
}

}  // namespace
