/*
 * Builds the standard dialogs on UIDialog. The message dialog is the question dialog with its
 * Cancel button hidden, so a change to the question's layout or text affects both.
 */
#include "client/Classes/Utilities/Dialogs.h"

#include "engine/actions/Actions.h"
#include "engine/gui/Button.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Panel.h"
#include "engine/gui/TextArea.h"

using namespace engine;

Ref<UIDialog> dlgConfirm(const std::string& text, const std::string& title) {
    Ref<UIDialog> dialog = dlgDoOrCancel(text);
    dialog->button("ButtonDialogCancel").setVisible(false);
    Button& ok = dialog->button("ButtonDialogOk");
    // With Cancel hidden, OK moves to the horizontal position of the text and keeps its height.
    ok.setPosition({dialog->label("TextArea").position().x, ok.position().y});
    if (!title.empty()) dialog->label("Label_ts").setText(title);
    return dialog;
}

Ref<UIDialog> dlgDoOrCancel(const std::string& text) {
    Ref<UIDialog> dialog = UIDialog::show("chongzhitishi.json");
    dialog->label("TextArea").setText("    " + text);
    return dialog;
}

Ref<UIDialog> dlgLoading(LoadingOptions options) {
    Ref<UIDialog> dialog = UIDialog::showImg("circleloading.png", options.closeOnTouch);
    if (options.autoClose) dialog->setAutoClose(options.seconds);
    dialog->touchPanel().setBackgroundColor({}, 0);
    // One turn per second: 3 seconds make 1080 degrees. Without autoClose the wheel stops then,
    // but the dialog stays.
    dialog->centreImage().run(act::rotateTo(options.seconds, options.seconds * 360));
    return dialog;
}
