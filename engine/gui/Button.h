#pragma once

#include "engine/gui/Label.h"
#include "engine/gui/Picture.h"
#include "engine/gui/Widget.h"

namespace engine {

/// A picture to press, with an optional caption. Without a pressed picture it darkens under the finger, and without a
/// disabled one it turns grey. It takes the size of its normal picture until it is given a size of its own.
class Button : public Widget {
public:
    explicit Button(const std::string& normal = {}, const std::string& pressed = {}, const std::string& disabled = {},
                    WidgetKind kind = WidgetKind::Button);

    void setPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void setNormalPicture(const std::string& name);
    void setPressedPicture(const std::string& name);
    void setDisabledPicture(const std::string& name);
    const std::string& normalPicture() const { return m_normal.name(); }

    void setSize(Size size) override;
    void setSlice(Borders slice) { m_slice = slice; }

    /// The caption's label, for its size, colour and outline. It is kept centred and no wider than the button.
    Label& caption();
    /// Moves the caption off the centre.
    void setCaptionOffset(Vec2 offset) { m_captionOffset = offset; }
    std::string plainText() const override;

protected:
    void draw(Renderer& renderer) override;
    void drawTree(Renderer& renderer) override;

private:
    void resize(Size size);

    Ref<Label> m_caption;
    Vec2 m_captionOffset{0, 0};
    Picture m_normal;
    Picture m_pressed;
    Picture m_disabled;
    Borders m_slice;
    bool m_ownSize = false;
};

}  // namespace engine
