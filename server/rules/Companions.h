#pragma once

#include "server/core/Role.h"

// The partners and beasts of a role. A kind is a key of `partner_info` or `animal_info`; an id names an owned one.
namespace server {

Record& partner(Role& role, Int id);
const Row& partnerInfo(Role& role, Int id);
/// In the order of the roster.
std::vector<Int> partnerIds(Role& role);
/// Adds a partner, who knows his master skill, to the roster; refuses when that is full.
Record& addPartner(Role& role, Int kind);
/// Refuses for one in war.
void removePartner(Role& role, Int id);
/// `order` is 1 or 2; id 0 empties the place.
void setPartnerInWar(Role& role, Int order, Int id);
std::vector<Int> partnersInWar(Role& role);

Record& beast(Role& role, Int id);
const Row& beastInfo(Role& role, Int id);
std::vector<Int> beastIds(Role& role);
/// Refuses when the roster is full.
Record& addBeast(Role& role, Int kind);
/// Refuses for the one in war.
void removeBeast(Role& role, Int id);
/// Id 0 for none.
void setBeastInWar(Role& role, Int id);
Int beastInWar(Role& role);

/// Gives the role a divine weapon, by its key in `shenbing_info`.
void setShenbing(Role& role, Int kind, Int level = 1);

}  // namespace server
