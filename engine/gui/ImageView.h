#pragma once

#include "engine/gui/Picture.h"
#include "engine/gui/Widget.h"

namespace engine {

/// Shows one picture. The view takes the size of each picture that is loaded, until it is given a size of its own.
class ImageView : public Widget {
public:
    explicit ImageView(const std::string& picture = {});

    const std::string& picture() const { return m_picture.name(); }
    void setPicture(const std::string& name);

    /// From now on every picture is stretched to that size.
    void setSize(Size size) override;
    /// From now on every picture is shown as large as fits the box, undistorted and centred.
    void fitInto(Size box);
    void setSlice(Borders slice) { m_slice = slice; }

    /// Mirrors the picture, but not the children.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }

protected:
    void draw(Renderer& renderer) override;

private:
    enum class Sizing { Natural, Stretch, Fit };

    Picture m_picture;
    Borders m_slice;
    Sizing m_sizing = Sizing::Natural;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
