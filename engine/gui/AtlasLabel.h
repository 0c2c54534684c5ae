#pragma once

#include <concepts>
#include <string>

#include "engine/gui/Widget.h"
#include "engine/text/ImageFont.h"

namespace engine {

/// A text, mostly a number, whose characters are cells of one picture. A character without a cell leaves a gap.
class AtlasLabel : public Widget {
public:
    AtlasLabel();
    AtlasLabel(const std::string& picture, Size cell, char first = '0');

    /// The cells stand for consecutive characters, from `first` on and in reading order.
    void setAtlas(const std::string& picture, Size cell, char first = '0');

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setText(std::integral auto number) { setText(std::to_string(number)); }
    std::string plainText() const override { return m_text; }

protected:
    void draw(Renderer& renderer) override;

private:
    ImageFont m_font;
    std::string m_text;
};

}  // namespace engine
