/*
 * Keeps progress as a whole percentage, from which each call of `draw` works out the filled
 * rectangle and the matching part of the picture.
 */
#include "engine/gui/LoadingBar.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar(const std::string& picture, int percent, WidgetKind kind) : Widget{kind} {
    setPicture(picture);
    setPercent(percent);
}

void LoadingBar::setPicture(const std::string& name) {
    m_picture = Picture{name};
    if (!m_ownSize) Widget::setSize(m_picture.size());
}

void LoadingBar::setSize(Size size) {
    m_ownSize = true;
    Widget::setSize(size);
}

void LoadingBar::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
}

void LoadingBar::setProgress(std::int64_t part, std::int64_t whole) {
    // Rounds down: 2 of 3 gives 66, and 100 is reached only when the part is the whole.
    m_percent = whole > 0 ? static_cast<int>(std::clamp<std::int64_t>(part, 0, whole) * 100 / whole) : 0;
}

void LoadingBar::draw(Renderer& renderer) {
    if (!m_picture || m_percent == 0) return;
    const float share = static_cast<float>(m_percent) / 100;
    const float start = m_from == From::Left ? 0 : 1 - share;

    Rect filled = localRect();
    filled.origin.x += filled.size.width * start;
    filled.size.width *= share;
    if (slices(m_slice)) return m_picture.draw(renderer, filled, paint(), m_slice);
    // At 30 percent from the right, `start` is 0.7 and `share` 0.3, so the last 0.3 of the picture
    // lands on the last 0.3 of the box and keeps its scale.
    renderer.drawPicture(m_picture.frame().part({{start, 0}, {share, 1}}), filled, paint());
}

}  // namespace engine
