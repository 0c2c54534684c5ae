#include "engine/gui/Button.h"

namespace engine {
namespace {

constexpr float kCaptionShareOfWidth = 0.88f;
constexpr float kPressedScale = 0.96f;
constexpr float kPressedBrightness = 0.8f;

Color darkened(Color color) {
    const auto dim = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * kPressedBrightness); };
    return {dim(color.r), dim(color.g), dim(color.b)};
}

}  // namespace

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled, WidgetKind kind)
    : Widget{kind} {
    setTouchable(true);
    setPictures(normal, pressed, disabled);
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setNormalPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

void Button::setNormalPicture(const std::string& name) {
    m_normal = Picture{name};
    if (!m_ownSize) resize(m_normal.size());
}

void Button::setPressedPicture(const std::string& name) {
    m_pressed = Picture{name};
}

void Button::setDisabledPicture(const std::string& name) {
    m_disabled = Picture{name};
}

void Button::setSize(Size size) {
    m_ownSize = true;
    resize(size);
}

void Button::resize(Size size) {
    Widget::setSize(size);
    if (m_caption) m_caption->setMaxWidth(size.width * kCaptionShareOfWidth);
}

Label& Button::caption() {
    if (!m_caption) {
        m_caption = &add<Label>();
        resize(size());
    }
    return *m_caption;
}

std::string Button::plainText() const {
    return m_caption ? m_caption->text() : std::string{};
}

void Button::draw(Renderer& renderer) {
    const Picture& own = looksDisabled() ? m_disabled : looksPressed() ? m_pressed : m_normal;
    if (own && !m_ownSize) return own.drawCentred(renderer, localRect(), {color()});
    if (own) return own.draw(renderer, localRect(), {color()}, m_slice);
    (looksDisabled() ? m_normal.greyed() : m_normal).draw(renderer, localRect(), {darkened(color())}, m_slice);
}

void Button::drawTree(Renderer& renderer) {
    if (m_caption) {
        m_caption->setPosition(localRect().centre() + m_captionOffset);
        m_caption->setDisabledLook(looksDisabled() && !m_disabled);
    }
    const Renderer::Scope scope{renderer};
    if (looksPressed() && !m_pressed) {
        renderer.transform({{kPressedScale, 0}, {0, kPressedScale}, localRect().centre() * (1 - kPressedScale)});
    }
    Widget::drawTree(renderer);
}

}  // namespace engine
