// Every town's inn holds four guests. A knock brings one more of them to the door, and who has come can be recruited.

#include <algorithm>

#include "server/features/Handlers.h"

namespace server {
namespace {

// One record for each town. guest_n and state_n belong to the same card, and door holds the number
// of the card that came last, or 0 for nobody.
constexpr Table kInn{.name = "inn",
                     .columns = "map_id free_at door guest_1 guest_2 guest_3 guest_4 state_1 state_2 state_3 state_4"};

enum GuestState : Int { kInside, kMet, kRecruited };
// The values must equal those of the quality column in `partner_info`, hence the start at 3.
enum Quality : Int { kGreen = 3, kBlue, kPurple };

constexpr Int kInnLevel = 12;
constexpr int kGuests = 4;
constexpr Int kFreeRedrawSeconds = 2 * 60 * 60;
constexpr Int kRedrawSilver = 5000;
constexpr Int kRedrawTokens = 1;

/// The kinds of partner that come to a town, each with its share of the draws.
struct Visitors {
    // The two lists run in parallel: a drawn index is used for both.
    std::vector<Int> kinds;
    std::vector<Int> weights;

    // The share is split evenly and rounded down, so 100 among 7 kinds gives each 14. An empty
    // group adds nothing, which also avoids dividing by zero.
    void add(const std::vector<Int>& group, Int share) {
        for (const Int kind : group) {
            kinds.push_back(kind);
            weights.push_back(share / std::ssize(group));
        }
    }
};

std::vector<Int> kindsOf(const GameData& data, Quality quality) {
    std::vector<Int> kinds;
    for (const Row& info : data.rows("partner_info")) {
        if (info["quality"] == quality) kinds.push_back(info["partner_id"]);
    }
    return kinds;
}

// What the three qualities leave of kWhole goes to the partners named in the town's own row. If
// the qualities take nine tenths, these share the last tenth.
Visitors visitorsOf(const GameData& data, const Row& town) {
    Visitors visitors;
    Int rest = kWhole;
    for (const auto& [quality, column] :
         {std::pair{kGreen, "green_percent"}, {kBlue, "blue_percent"}, {kPurple, "purple_percent"}}) {
        visitors.add(kindsOf(data, quality), town[column]);
        rest -= town[column];
    }
    visitors.add(town.run("partner_id_"), rest);
    return visitors;
}

void drawGuests(Role& role, Record& inn, const Row& town) {
    Visitors visitors = visitorsOf(role.data(), town);
    for (Int card = 1; card <= kGuests; ++card) {
        const std::size_t drawn = role.random().weighted(visitors.weights);
        // Takes the drawn entry out of the running for the remaining cards.
        visitors.weights[drawn] = 0;
        inn.set(numbered("guest_", card), visitors.kinds[drawn]).set(numbered("state_", card), kInside);
    }
    // The old number would otherwise point at a guest of the new draw who has not come out.
    inn.set("door", 0);
}

// Unlike redrawGuests, which makes the record at the first visit, this fails with NoPartnerList
// for a town whose guests were never drawn.
Record& visitedInn(Role& role, const Request& request) {
    return role.record(kInn, request.param(1), Error::NoPartnerList);
}

}  // namespace

Reply redrawGuests(Role& role, const Request& request) {
    require(role.level() >= kInnLevel, Error::LackLevel);
    const Row& town = role.data().row("partner_capture_info", request.param(1), Error::NoMap);
    const bool onlyIfFree = request.param(2, 0, 1) != 0;
    Record& inn = role.record(kInn, request.param(1));

    const bool free = role.now() >= inn["free_at"];
    // If the free draw is not yet due, a request marked onlyIfFree changes nothing and gets the
    // present guests; otherwise the role pays for new ones.
    const bool paid = !free && !onlyIfFree;
    if (free) inn.set("free_at", role.now() + kFreeRedrawSeconds);
    if (paid) {
        pay(role, Money::Silver, kRedrawSilver);
        gain(role, Money::HeroineToken, kRedrawTokens);
    }
    if (free || paid) drawGuests(role, inn, town);

    // After a free draw the first number is 7200. A paid draw leaves the free one's time as it
    // was.
    return Reply{}.params(inn["free_at"] - role.now(), inn["guest_1"], inn["guest_2"], inn["guest_3"], inn["guest_4"],
                          inn["door"], paid ? kRedrawSilver : 0, paid ? kRedrawTokens : 0, inn["state_1"],
                          inn["state_2"], inn["state_3"], inn["state_4"]);
}

Reply knockAtInn(Role& role, const Request& request) {
    Record& inn = visitedInn(role, request);
    // Guests who have been met or recruited are left out, so four knocks bring out all four.
    std::vector<Int> inside;
    for (Int card = 1; card <= kGuests; ++card) {
        if (inn[numbered("state_", card)] == kInside) inside.push_back(card);
    }
    require(!inside.empty(), Error::AllPartnersDrawn);

    const Int card = role.random().pick(inside);
    inn.set("door", card).set(numbered("state_", card), kMet);
    return Reply{}.params(card);
}

Reply recruitGuest(Role& role, const Request& request) {
    Record& inn = visitedInn(role, request);
    const Int card = request.param(2, 1, kGuests);
    const std::string state = numbered("state_", card);
    // Any guest who has been met can be recruited, not just the one now at the door.
    require(inn[state] != kInside, Error::NoPartnerDrawn);
    require(inn[state] != kRecruited, Error::PartnerRecruited);

    inn.set(state, kRecruited);
    const Record& recruit = addPartner(role, inn[numbered("guest_", card)]);
    return Reply{}.params(card).record(1, recruit).record(2, role.record(kPartnerRosterTable));
}

}  // namespace server
