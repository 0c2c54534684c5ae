#pragma once

#include "client/Classes/Widgets/RosterCell.h"

/// A partner in the roster's list, which owns it. Its tag is the partner's extern id.
class CellPartner : public RosterCell {
public:
    explicit CellPartner(int externId);
};
