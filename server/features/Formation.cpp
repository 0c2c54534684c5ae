/*
 * Puts partners into the two places of war, takes them out and swaps them. Both handlers write the
 * new order first and then check what partnersInWar gives back, so the rules are tested on the
 * result and not on the request.
 */
#include <algorithm>

#include "server/features/Handlers.h"

namespace server {
namespace {

constexpr Int kLastPosition = 2;

void requireDifferentKinds(Role& role) {
    const std::vector<Int> ids = partnersInWar(role);
    // Fewer than two partners cannot clash, and ids[1] would not exist.
    if (ids.size() < 2) return;
    require(partner(role, ids[0])["partner_id"] != partner(role, ids[1])["partner_id"], Error::SamePartnerFighting);
}

}  // namespace

Reply setInWar(Role& role, const Request& request) {
    const Int id = partner(role, request.param(1)).key();
    const bool intoWar = request.param(2, 0, 1) == 1;
    const Int order = request.param(3, 1, 2);

    // An empty place passes, since the client repeats a request whose reply is late.
    const Int standing = role.record(kPartnerRosterTable)[numbered("inwar_partner", order)];
    // Partner 7 can be taken out of a place that holds 7 or nobody, but not out of one where
    // another stands.
    require(intoWar || standing == id || standing == 0, Error::BadParameter);
    setPartnerInWar(role, order, intoWar ? id : 0);
    requireDifferentKinds(role);
    return Reply{}.params(id, intoWar, order);
}

Reply exchangeWarPositions(Role& role, const Request& request) {
    const Int lead = request.param(1, 0, kLastPosition);
    const std::vector<Int> fighting = partnersInWar(role);
    setPartnerInWar(role, 1, request.param(2));
    setPartnerInWar(role, 2, request.param(3));
    // The same partners must remain in any order: 4 and 9 may become 9 and 4, but not 4 and 4.
    require(std::ranges::is_permutation(fighting, partnersInWar(role)), Error::BadParameter);
    role.record(kPartnerRosterTable).set("role_pos", lead);
    return Reply{}.params(lead, request.param(2), request.param(3));
}

}  // namespace server
