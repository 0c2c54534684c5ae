#pragma once

#include <concepts>
#include <string>

#include "engine/gui/Widget.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// A text that breaks only at its own line breaks. Its size is that of the text, and its colour is the node's.
class Label : public Widget {
public:
    static constexpr float kDefaultFontSize = 24;
    static constexpr float kDefaultOutlineWidth = 2;

    explicit Label(std::string text = {}, float fontSize = kDefaultFontSize, WidgetKind kind = WidgetKind::Label);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setText(std::integral auto number) { setText(std::to_string(number)); }
    template <class Text>
    void setText(Text text, Color color) {
        setText(std::move(text));
        setColor(color);
    }
    std::string plainText() const override { return m_text; }

    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    /// Width 0 is no outline.
    void setOutline(Color color, float width = kDefaultOutlineWidth) { m_outline = {width, color}; }
    /// A wider text is set smaller until it fits; 0 is no limit.
    void setMaxWidth(float width);

protected:
    /// Breaks the text into lines and sets the size.
    virtual void layOut();
    /// Sets the text in the largest size up to its own that stays within `limit`, where 0 is no limit.
    void setLines(float wrapWidth, Size limit);
    const TextBlock& lines() const { return m_lines; }
    void align(HorizontalAlign horizontal, VerticalAlign vertical);

    void draw(Renderer& renderer) override;

private:
    std::string m_text;
    TextBlock m_lines;
    Outline m_outline;
    float m_fontSize;
    float m_maxWidth = 0;
    HorizontalAlign m_horizontal = HorizontalAlign::Left;
    VerticalAlign m_vertical = VerticalAlign::Top;
};

}  // namespace engine
