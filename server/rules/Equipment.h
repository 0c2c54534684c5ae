#pragma once

#include "server/core/Role.h"

namespace server {

constexpr Int kEquipmentSites = 8;

/// Of the attributes 1 to 10. Each has its cap in the column of the same name and "_limit".
inline constexpr std::array kStarColumns{"hp_star",      "outattack_star", "inattack_star", "outdef_star",
                                         "indef_star",   "mingzhong_star", "evade_star",    "crit_star",
                                         "renxing_star", "sudu_star"};

/// The "expend" column of a piece of equipment.
struct EquipmentKind {
    /// 0 for every job.
    Int job;
    Int site;
    Int attribute;
    Int value;
};

bool isEquipment(const Row& itemInfo);
EquipmentKind equipmentKind(const Row& itemInfo);

/// One of the role's pieces, worn or not.
Record& equipment(Role& role, Int id, Error ifMissing = Error::NoEquipment);
/// A new piece, with a prefix and stars rolled by its quality. It is the role's, but not in the bag yet.
Record& makeEquipment(Role& role, Int itemId);
/// A new piece in the bag.
Record& addEquipment(Role& role, Int itemId);
/// Takes a piece out of the bag for good.
void destroyEquipment(Role& role, Int id);

/// In the order of their sites.
std::vector<Int> wornEquipment(Role& role);
/// Moves a piece from the bag to its site, and what was there to the bag. Gives the id of that, or 0.
/// Job and level are the caller's to check.
Int wear(Role& role, Int id);

}  // namespace server
