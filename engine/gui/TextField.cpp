/*
 * Edits and draws one line of text that the shared keyboard feeds. The keyboard also holds the
 * focus, so the field keeps no flag of its own and asks each time. Typed text goes into `m_text`
 * as UTF-8, while unfinished input waits in `m_composition` and is shown behind it. `draw` places
 * both, with the caret at their end.
 */
#include "engine/gui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kPasswordDot = U'*';
constexpr char32_t kDelete = 0x7f;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr std::uint8_t kPlaceholderOpacity = 120;

}  // namespace

TextField::TextField(std::string placeholder, float fontSize, Size size)
    : Widget{WidgetKind::TextField}, m_placeholder{std::move(placeholder)}, m_font{fontSize} {
    setTouchable(true);
    // Without a size the field takes that of its placeholder, measured here once; a later
    // `setFontSize` does not change it.
    Widget::setSize(size != Size{} ? size : Size{m_font.width(decodeUtf8(m_placeholder)), m_font.lineHeight()});
}

std::string TextField::plainText() const {
    const std::u32string shown = shownText();
    return shown.empty() ? m_placeholder : encodeUtf8(shown);
}

bool TextField::hasFocus() const {
    return Keyboard::shared().focusedNode() == this;
}

void TextField::focus() {
    Keyboard::shared().focus(*this);
}

void TextField::blur() {
    // The check keeps a field without the focus from taking it away from another.
    if (hasFocus()) Keyboard::shared().clearFocus();
}

void TextField::onTextTyped(std::string_view text) {
    m_composition.clear();
    std::u32string characters = decodeUtf8(m_text);
    for (const char32_t character : decodeUtf8(text)) {
        // Counts code points, not bytes: with a limit of 5 and "abc" in the field, typing "defg"
        // adds "de".
        const bool isFull = m_maxLength > 0 && std::ssize(characters) >= m_maxLength;
        if (!isFull && character >= U' ' && character != kDelete) characters += character;
    }
    m_text = encodeUtf8(characters);
}

void TextField::onBackspace() {
    std::u32string characters = decodeUtf8(m_text);
    if (characters.empty()) return;
    characters.pop_back();
    m_text = encodeUtf8(characters);
}

void TextField::onReturnKey() {
    // Comes before the listener, so that a focus the listener sets is kept.
    blur();
    m_onSubmit(*this);
}

std::u32string TextField::shownText() const {
    const std::u32string characters = decodeUtf8(m_text + m_composition);
    return m_password ? std::u32string(characters.size(), kPasswordDot) : characters;
}

void TextField::draw(Renderer& renderer) {
    const Rect box = localRect();
    const float bottom = box.centre().y - m_font.lineHeight() / 2;
    // A text that is too long shows its end, where the caret is.
    const auto leftOf = [&](float width) {
        // In a box 200 wide, a text of 150 leaves 48 spare and starts at 0, or at 24 when centred.
        // A text of 250 gives -52, which is the smaller value either way, so its end stays in view
        // beside the caret.
        const float spare = box.size.width - kCaretWidth - width;
        return box.left() + std::min(spare, m_centred ? spare / 2 : 0);
    };

    const Renderer::Scope scope{renderer};
    const std::u32string text = shownText();
    const float width = m_font.width(text);
    if (width > box.size.width - kCaretWidth) renderer.clip(box);
    m_font.draw(renderer, text, {leftOf(width), bottom}, paint().color);

    if (hasFocus()) {
        const float caret = leftOf(width) + width;
        const float composed = m_font.width(decodeUtf8(m_composition));
        if (composed > 0) renderer.fill({{caret - composed, bottom}, {composed, kCaretWidth}}, paint());
        // Shown in the first half of each second of the shared clock: at 12.3 but not at 12.7.
        if (std::fmod(Clock::shared().now(), kBlinkSeconds) < kBlinkSeconds / 2) {
            renderer.fill({{caret, box.centre().y - m_font.size() / 2}, {kCaretWidth, m_font.size()}}, paint());
        }
    } else if (text.empty()) {
        const std::u32string placeholder = decodeUtf8(m_placeholder);
        renderer.fade(kPlaceholderOpacity);
        m_font.draw(renderer, placeholder, {leftOf(m_font.width(placeholder)), bottom}, paint().color);
    }
}

}  // namespace engine
