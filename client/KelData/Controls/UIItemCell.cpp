#include "client/KelData/Controls/UIItemCell.h"

#include "engine/gui/Button.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"

using namespace engine;

namespace {

constexpr int kBackgroundZ = 0;
constexpr int kContentZ = 1;
constexpr int kLabelZ = 2;
constexpr int kSelectionZ = 10;

}  // namespace

UIItemCell::UIItemCell()
    : Panel{kSize},
      m_background{addChild(make<ImageView>(), kBackgroundZ)},
      m_content{addChild(make<ImageView>(), kContentZ)},
      m_selection{addChild(make<ImageView>(), kSelectionZ)},
      m_button{addChild(make<Button>(), kContentZ)},
      m_label{addChild(make<Label>(), kLabelZ)} {
    for (ImageView* image : {&m_background, &m_content, &m_selection}) image->setPosition(localRect().centre());
    setSelectState(false);
    setLabelVisible(false);
    setImageCell(true);
}

std::any UIItemCell::removeData() {
    m_content.setVisible(false);
    setLabelVisible(false);
    setSelectState(false);
    return std::exchange(m_data, {});
}

void UIItemCell::setSize(Size size) {
    Panel::setSize(size);
    m_background.setPosition(Vec2{size.width, size.height} / 2.0f);
}

void UIItemCell::setImageCell(bool imageCell) {
    m_imageCell = imageCell;
    m_content.setVisible(imageCell);
    m_background.setTouchable(imageCell);
    m_button.setVisible(!imageCell);
    m_button.setTouchable(!imageCell);
}

void UIItemCell::setLabelVisible(bool visible) {
    m_label.setVisible(visible);
}

void UIItemCell::setSelectState(bool selected) {
    m_selection.setVisible(selected);
}

bool UIItemCell::getSelectState() const {
    return m_selection.isShown();
}

void UIItemCell::setBgImage(const std::string& name) {
    m_background.setPicture(name);
    m_background.setVisible(true);
}

void UIItemCell::setCellImage(const std::string& name) {
    m_content.setPicture(name);
    m_content.setVisible(true);
}

void UIItemCell::setSelectImage(const std::string& name) {
    m_selection.setPicture(name);
}

void UIItemCell::setButtonImage(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    m_button.setPictures(normal, pressed, disabled);
    m_button.setVisible(true);
}

void UIItemCell::setLabel(std::string text) {
    m_label.setText(std::move(text));
}

Widget& UIItemCell::touchTarget() const {
    return m_imageCell ? static_cast<Widget&>(m_background) : m_button;
}
