#pragma once

#include <string>

#include "client/KelData/Controls/UIItemCell.h"

/// A partner or a beast in a list: its face in a frame, its name, and a mark while it is in war. Until it shows one it
/// is an empty frame that cannot be selected. It is adapted to the window.
class PortraitCell : public UIItemCell {
public:
    static constexpr engine::Size kSize{160, 130};

    struct Portrait {
        int id;
        std::string face;
        std::string name;
        engine::Color color;
    };

    PortraitCell();

    void show(const Portrait& portrait);
    void setInWar(bool inWar);

private:
    engine::ImageView& m_inWar;
};
