#pragma once

#include "engine/gui/Picture.h"
#include "engine/gui/Widget.h"

namespace engine {

/// A box with a tick. A tap calls the release listener first and toggles afterwards.
class CheckBox : public Widget {
public:
    explicit CheckBox(const std::string& box = {}, const std::string& tick = {});

    void setPictures(const std::string& box, const std::string& tick);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

protected:
    void draw(Renderer& renderer) override;
    void tapped() override;

private:
    Picture m_box;
    Picture m_tick;
    bool m_selected = false;
};

}  // namespace engine
