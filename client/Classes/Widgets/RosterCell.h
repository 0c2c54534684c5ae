#pragma once

#include <string>

#include "engine/gui/Panel.h"

/// A partner's or a beast's portrait and name in the list of a roster screen, which owns it. Unlike a `PortraitCell` it
/// is a plain panel, which its screen selects through the portrait, the button "button". Its tag is the extern id of
/// the one it shows; "bg_img" lies under the portrait, the marks "select_img" and "extra_img" (in war) over it.
class RosterCell : public engine::Panel {
public:
    static constexpr engine::Size kSize{160, 130};

    struct Member {
        int externId;
        std::string name;
        engine::Color color;
        /// Empty for one whose kind is unknown.
        std::string portrait;
        bool inWar;
    };

    explicit RosterCell(const Member& member);

    engine::Button& portrait() const { return button("button"); }
    void setSelected(bool selected);
    void setInWar(bool inWar);
};
