#pragma once

#include "engine/gui/Panel.h"

/// A partner's portrait and name in the roster's list, which owns it. Its tag is the partner's extern id.
class CellPartner : public engine::Panel {
public:
    static constexpr engine::Size kSize{160, 130};

    explicit CellPartner(int externId);

    engine::Button& portrait() const { return button("button"); }
    void setSelected(bool selected);
};
