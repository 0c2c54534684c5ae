#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// A plain text in the node's colour, anchored at its centre. Its size follows the text at once.
class Text : public Node {
public:
    explicit Text(std::string text = {}, float fontSize = 24, std::string_view fontName = {});

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const Font& font() const { return m_font; }
    void setFont(Font font);
    void setOutline(Outline outline) { m_outline = outline; }
    /// With a width of 0 only line feeds end a line.
    void setWrapWidth(float width);
    void setAlignment(HorizontalAlign alignment) { m_alignment = alignment; }

protected:
    void draw(Renderer& renderer) override;

private:
    void layOut();

    std::string m_text;
    Font m_font;
    TextBlock m_block;
    Outline m_outline;
    float m_wrapWidth = 0;
    HorizontalAlign m_alignment = HorizontalAlign::Centre;
};

}  // namespace engine
