#include "client/KelData/Controls/UIDialog.h"

#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutReader.h"
#include "engine/gui/Panel.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace KelUtilities;

namespace {

constexpr int kDialogZ = 10;
constexpr char kClickSound[] = "aaa-click3.mp3";

constexpr char kTouchPanel[] = "dailog_touch_panel";
constexpr char kCentreImage[] = "dailog_center_img";
constexpr char kArmatureHolder[] = "dialog_node_container";
constexpr char kOk[] = "ButtonDialogOk";
constexpr char kCancel[] = "ButtonDialogCancel";
constexpr char kAdd[] = "ButtonDialogAdd";
constexpr char kMinus[] = "ButtonDialogMinus";
constexpr char kValueLabel[] = "LabelDialogValue";

}  // namespace

Ref<UIDialog> UIDialog::show(const std::string& layoutFile, EDIALOG_TYPE type) {
    Ref<UIDialog> dialog = create();
    dialog->loadUi(layoutFile);
    dialog->setType(type);
    return dialog;
}

Ref<UIDialog> UIDialog::showImg(const std::string& picture, bool closeOnTouch) {
    Ref<UIDialog> dialog = create();
    dialog->loadImg(picture, closeOnTouch);
    return dialog;
}

Ref<UIDialog> UIDialog::create() {
    auto dialog = make<UIDialog>();
    if (Scene* scene = Director::shared().runningScene()) scene->addChild(dialog, kDialogZ);
    return dialog;
}

UIDialog::UIDialog() : m_touchPanel{add<Panel>(Director::shared().frameSize())} {
    setSize(m_touchPanel.size());
    m_touchPanel.setName(kTouchPanel);
    m_touchPanel.onTap({this, &UIDialog::close});
}

void UIDialog::loadUi(const std::string& layoutFile) {
    const Ref<Widget> layout = layoutFile.empty() ? nullptr : loadLayout(layoutFile);
    if (!layout) return;

    layout->setPosition(windowCentre() - layout->localRect().centre());
    layout->setTouchable(true);
    m_touchPanel.addChild(layout);
    m_touchPanel.setChildrenButtonMusic(kClickSound);
}

void UIDialog::loadImg(const std::string& picture, bool closeOnTouch) {
    touchAnyWhereToClose(closeOnTouch);
    m_touchPanel.setBackgroundColor({0, 0, 0});

    ImageView& view = m_touchPanel.add<ImageView>(picture);
    view.setName(kCentreImage);
    view.setPosition(windowCentre());
    view.setScale(windowFactors().y);
}

Armature* UIDialog::loadArmature(const std::string& model, int z, Playback playback) {
    const Ref<Armature> armature = createArmature(model, playback);
    if (!armature) return nullptr;

    armature->setPosition(windowCentre());
    autoScale(*armature);
    Widget* holder = find(kArmatureHolder);
    if (!holder) holder = &addChild(make<NodeContainer>(), z);
    return &holder->addChild(armature, z);
}

ImageView& UIDialog::centreImage() const {
    return image(kCentreImage);
}

void UIDialog::setType(EDIALOG_TYPE type) {
    m_type = type;
    bind(kOk, &UIDialog::accept);
    bind(kCancel, &UIDialog::close);
    if (type != EDIALOG_TYPE::Value) return;

    if (!bind(kAdd, &UIDialog::add)) KEL_LOG("ButtonDialogAdd not exist!");
    if (!bind(kMinus, &UIDialog::minus)) KEL_LOG("ButtonDialogMinus not exist!");
}

bool UIDialog::bind(const char* button, void (UIDialog::*handler)()) {
    Widget* found = find(button);
    if (found) found->onTap({this, handler});
    return found;
}

void UIDialog::addOkReleaseEvent(Callback<UIDialog&> listener) {
    if (!find(kOk)) return KEL_LOG("ButtonDialogOk not exist!");
    m_onOk = std::move(listener);
}

void UIDialog::touchAnyWhereToClose(bool close) {
    // The panel stays touchable either way, or a tap would reach the screen behind the dialog.
    m_touchPanel.onRelease(close ? Widget::Listener{this, &UIDialog::close} : nullptr);
}

void UIDialog::setAutoClose(float seconds) {
    if (seconds > 0) scheduleOnce({this, &UIDialog::close}, seconds);
}

void UIDialog::accept() {
    m_onOk(*this);
    close();
}

void UIDialog::close() {
    if (!std::exchange(m_open, false)) return;
    remove();
    m_afterClose();
}

void UIDialog::setValue(int minValue, int maxValue, int value) {
    if (m_type != EDIALOG_TYPE::Value) return;
    m_minValue = minValue;
    m_maxValue = maxValue;
    m_value = value;
    if (!showValue()) KEL_LOG("LabelDialogValue not exist!");
}

void UIDialog::add() {
    if (m_value < m_maxValue) ++m_value;
    showValue();
}

void UIDialog::minus() {
    if (m_value > m_minValue) --m_value;
    showValue();
}

bool UIDialog::showValue() {
    auto* shown = find<Label>(kValueLabel);
    if (shown) shown->setText(m_value);
    return shown;
}
