#include "engine/gui/ImageView.h"

#include <algorithm>

namespace engine {

ImageView::ImageView(const std::string& picture) : Widget{WidgetKind::ImageView} {
    setPicture(picture);
}

void ImageView::setPicture(const std::string& name) {
    m_picture = Picture{name};
    if (m_sizing == Sizing::Natural) Widget::setSize(m_picture.size());
}

void ImageView::setSize(Size size) {
    m_sizing = Sizing::Stretch;
    Widget::setSize(size);
}

void ImageView::fitInto(Size box) {
    m_sizing = Sizing::Fit;
    Widget::setSize(box);
}

void ImageView::draw(Renderer& renderer) {
    if (!m_picture) return;
    const Rect area = localRect();
    const Renderer::Scope scope{renderer};
    if (m_flipX || m_flipY) {
        const Vec2 mirror{m_flipX ? -1 : 1, m_flipY ? -1 : 1};
        renderer.transform({{mirror.x, 0}, {0, mirror.y}, area.centre() * (1.0f - mirror)});
    }
    if (m_sizing != Sizing::Fit) return m_picture.draw(renderer, area, paint(), m_slice);

    const Size natural = m_picture.size();
    m_picture.drawCentred(renderer, area, paint(),
                          std::min(area.size.width / natural.width, area.size.height / natural.height));
}

}  // namespace engine
