#pragma once

#include <concepts>
#include <string>

#include "engine/gui/Widget.h"

namespace engine {

/// A text that breaks only at its own line breaks. Its size is that of the text, and its colour is the node's.
class Label : public Widget {
public:
    static constexpr float kDefaultFontSize = 24;

    explicit Label(std::string text = {}, float fontSize = kDefaultFontSize, WidgetKind kind = WidgetKind::Label);
    ~Label() override;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setText(std::integral auto number) { setText(std::to_string(number)); }
    std::string plainText() const override { return m_text; }

    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    /// Width 0 is no outline.
    void setOutline(Color color, float width = 2);
    /// A wider text is set smaller until it fits; 0 is no limit.
    void setMaxWidth(float width);

protected:
    void draw(Renderer& renderer) override;

private:
    std::string m_text;
    float m_fontSize;
};

}  // namespace engine
