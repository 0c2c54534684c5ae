#pragma once

#include <string>

#include "engine/gui/Widget.h"

namespace engine {

/// One line of input, without a frame of its own. A tap gives it the keyboard, and Enter or a tap elsewhere takes it.
class TextField : public Widget {
public:
    explicit TextField(std::string placeholder = {}, float fontSize = 24, Size size = {});
    ~TextField() override;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    /// What the player sees: the placeholder, or the text, or a password's dots.
    std::string plainText() const override;

    void setPlaceholder(std::string text);
    void setFontSize(float size);
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    void setPassword(bool password);
    void setCentred(bool centred) { m_centred = centred; }

    bool hasFocus() const;
    void focus();
    void blur();

    /// The player has changed the text.
    void onChange(Listener listener) { m_onChange = std::move(listener); }
    /// The player has pressed Enter.
    void onSubmit(Listener listener) { m_onSubmit = std::move(listener); }

private:
    std::string m_text;
    int m_maxLength = 0;
    bool m_centred = false;
    Listener m_onChange;
    Listener m_onSubmit;
};

}  // namespace engine
