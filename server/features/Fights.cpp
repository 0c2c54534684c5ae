/*
 * Runs a fight against an encounter and tells how it ended, and hands out the kept record of a
 * fight by its key.
 */
#include "server/features/Handlers.h"
#include "server/fight/Fight.h"

namespace server {
namespace {

constexpr Int kAgainstEncounter = 2;

// The numbers go out in the reply, so a loss is 2 and not 0.
enum class Result { Won = 1, Lost = 2 };

}  // namespace

Reply beginFight(Role& role, const Request& request) {
    require(request.param(1) == role.id(), Error::IllegalUser);
    require(request.param(3) == kAgainstEncounter, Error::BadFightType);
    const Outcome outcome = fightEncounter(role, request.param(2));
    return Reply{}.param(1, outcome.won ? Result::Won : Result::Lost).param(3, outcome.key);
}

Reply getFightRecord(Role& role, const Request& request) {
    const Row& kept = keptFight(role, request.param(1));
    Reply reply;
    // Section n comes from the column "section_" with that number and goes out as data n, both
    // counted from 1.
    for (int n = 1; n <= kRecordSections; ++n) reply.data(n, kept.text(numbered("section_", n)));
    return reply.param(3, kept["won"]).param(4, kept["left_power"]).param(5, kept["right_power"]);
}

}  // namespace server
