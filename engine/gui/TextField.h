#pragma once

#include <string>

#include "engine/gui/Widget.h"
#include "engine/scene/Keyboard.h"
#include "engine/text/Font.h"

namespace engine {

/// One line of input, without a frame of its own. A tap gives it the keyboard, and Enter or a tap elsewhere takes it.
class TextField : public Widget, public TextListener {
public:
    explicit TextField(std::string placeholder = {}, float fontSize = 24, Size size = {});

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    /// What the player sees: the placeholder, or the text, or a password's dots.
    std::string plainText() const override;

    void setFontSize(float size) { m_font = Font{size}; }
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    void setPassword(bool password) { m_password = password; }
    void setCentred(bool centred) { m_centred = centred; }

    bool hasFocus() const;
    void focus();
    void blur();

    /// The player has pressed Enter.
    void onSubmit(Listener listener) { m_onSubmit = std::move(listener); }

protected:
    void draw(Renderer& renderer) override;
    void tapped() override { focus(); }

private:
    void onTextTyped(std::string_view text) override;
    void onComposition(std::string_view text) override { m_composition = text; }
    void onBackspace() override;
    void onReturnKey() override;
    void onFocusLost() override { m_composition.clear(); }

    std::u32string shownText() const;

    std::string m_text;
    std::string m_placeholder;
    std::string m_composition;
    Font m_font;
    bool m_password = false;
    int m_maxLength = 0;
    bool m_centred = false;
    Listener m_onSubmit;
};

}  // namespace engine
