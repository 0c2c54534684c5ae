#pragma once

#include "server/core/Reply.h"
#include "server/rules/Bag.h"

namespace server {

/// Puts catalogue items into the bag, making a new piece for each one of equipment. Gives what the client is to add,
/// in the same order: a piece as its instance id and 1.
Items grant(Role& role, const Items& rewards);

/// One of the rows of each "slot", by "weight", as its "item_id" and "item_num". A row without an item is a blank.
Items drawEachSlot(Role& role, const std::vector<const Row*>& rows);

/// A reply that holds the record of each piece of equipment among the gains, the nth gain's in "data<n>".
Reply replyWithEquipment(Role& role, const Items& gains);

}  // namespace server
