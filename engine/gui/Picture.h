#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

/// A named picture as a widget holds it: an image file, or a frame of a sheet. The empty name draws nothing.
class Picture {
public:
    /// Makes the frames of the list "X.plist", which lie in "X.png", known by their names.
    static void addSheet(const std::string& frameList);

    Picture() = default;
    explicit Picture(std::string name);

    const std::string& name() const { return m_name; }
    const SpriteFrame& frame() const { return m_frame; }
    Size size() const { return m_frame.size(); }
    explicit operator bool() const { return static_cast<bool>(m_frame); }
    Picture greyed() const;

    /// Stretches the picture over `place`; with borders, only its middle.
    void draw(Renderer& renderer, const Rect& place, Paint paint, Borders slice = {}) const;
    /// Draws it undistorted in the middle of `box`.
    void drawCentred(Renderer& renderer, const Rect& box, Paint paint, float scale = 1) const;

private:
    std::string m_name;
    SpriteFrame m_frame;
};

/// False for the borders of a picture that is not sliced.
bool slices(Borders borders);

}  // namespace engine
