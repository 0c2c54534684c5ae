#pragma once

#include <string>

#include "client/KelData/KelUtilities/Armatures.h"
#include "engine/gui/GuiLayer.h"

/// A value dialog also has "ButtonDialogAdd" and "ButtonDialogMinus", which step the number in "LabelDialogValue".
enum class EDIALOG_TYPE { Plain, Value };

/// A modal layer with a layout, a picture or armatures. The scene that was running when it was shown owns it until it
/// closes: by "ButtonDialogOk", by "ButtonDialogCancel", by a tap beside its layout, or after a delay.
///
///     auto dialog = UIDialog::show("quedingquxiao.json");
///     dialog->label("TextArea").setText(question);
///     dialog->addOkReleaseEvent({this, &Screen::onAgreed});
class UIDialog : public engine::GuiLayer {
public:
    /// The empty name gives a dialog with nothing on it yet.
    static engine::Ref<UIDialog> show(const std::string& layoutFile, EDIALOG_TYPE type = EDIALOG_TYPE::Plain);
    /// One picture in the middle of a black window.
    static engine::Ref<UIDialog> showImg(const std::string& picture, bool closeOnTouch);

    UIDialog();

    using Node::add;

    /// Shows a model in the middle of the window. Null for the empty name.
    engine::Armature* loadArmature(const std::string& model, int z, KelUtilities::Playback playback);
    /// The panel behind everything else, which fills the window.
    engine::Panel& touchPanel() const { return m_touchPanel; }
    /// The picture of `showImg`.
    engine::ImageView& centreImage() const;

    /// Called when the OK button closes the dialog, while that is still on screen.
    void addOkReleaseEvent(engine::Callback<UIDialog&> listener);
    /// Called once the dialog is gone, whatever closed it.
    void addAfterCloseEvent(engine::Callback<> listener) { m_afterClose = std::move(listener); }
    /// Off, only the layout's buttons close the dialog.
    void touchAnyWhereToClose(bool close);
    /// Does nothing unless the delay is positive.
    void setAutoClose(float seconds);
    /// Does nothing the second time.
    void close();
    bool isOpen() const { return m_open; }

    /// Only for a value dialog.
    void setValue(int minValue, int maxValue, int value);
    int value() const { return m_value; }

private:
    static engine::Ref<UIDialog> create();

    void loadUi(const std::string& layoutFile);
    void loadImg(const std::string& picture, bool closeOnTouch);
    void setType(EDIALOG_TYPE type);
    bool bind(const char* button, void (UIDialog::*handler)());

    void accept();
    void add();
    void minus();
    bool showValue();

    engine::Panel& m_touchPanel;
    EDIALOG_TYPE m_type = EDIALOG_TYPE::Plain;
    engine::Callback<UIDialog&> m_onOk;
    engine::Callback<> m_afterClose;
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_value = 0;
    bool m_open = true;
};
