#pragma once

#include "engine/gui/Label.h"

namespace engine {

/// A text that wraps inside a box, and is set smaller when it would overflow. A box of height 0 grows with the text.
class TextArea : public Label {
public:
    explicit TextArea(std::string text = {}, float fontSize = kDefaultFontSize, Size box = {});

    void setSize(Size box) override;
    /// At first the text starts at the top left.
    void setAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Top) {
        align(horizontal, vertical);
    }

protected:
    void layOut() override;

private:
    Size m_box;
};

}  // namespace engine
