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
    /// Called after a tap has toggled the box.
    void onToggle(Callback<bool> listener) { m_onToggle = std::move(listener); }

protected:
    void draw(Renderer& renderer) override;
    void tapped() override;

private:
    Picture m_box;
    Picture m_tick;
    Callback<bool> m_onToggle;
    bool m_selected = false;
};

}  // namespace engine
