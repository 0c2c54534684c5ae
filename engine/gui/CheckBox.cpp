#include "engine/gui/CheckBox.h"

namespace engine {

CheckBox::CheckBox(const std::string& box, const std::string& tick) : Widget{WidgetKind::CheckBox} {
    setTouchable(true);
    setPictures(box, tick);
}

void CheckBox::setPictures(const std::string& box, const std::string& tick) {
    m_box = Picture{box};
    m_tick = Picture{tick};
    setSize(m_box.size());
}

void CheckBox::draw(Renderer& renderer) {
    m_box.drawCentred(renderer, localRect(), paint());
    if (m_selected) m_tick.drawCentred(renderer, localRect(), paint());
}

void CheckBox::tapped() {
    m_selected = !m_selected;
}

}  // namespace engine
