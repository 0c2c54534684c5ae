// Selling and using what is in the bag, and making room in it.

#include "server/features/Handlers.h"
#include "server/rules/Attempts.h"

namespace server {
namespace {

constexpr Int kGoldPerCell = 10;
// The `sub_type` of a companion token that brings a partner; a token with another one brings a
// beast.
constexpr Int kPartnerToken = 1;
constexpr Int kMostAtOnce = 99'999;

// The numbers are the values of `item_type` in `items_info`, so they have to follow the catalogue.
enum class Usable { Box = 3, MoneyToken = 12, CompanionToken = 15, AttemptsToken = 16 };

/// The item that a request wants to use, once it is known to be of that type and within the role's level.
const Row& usableItem(Role& role, const Request& request, Usable type) {
    const Row& item = role.data().row("items_info", request.param(1), Error::NoItem);
    require(item["item_type"] == static_cast<Int>(type), Error::BadItemKind);
    require(item["req_lv"] <= role.level(), Error::ItemNeedsLevel);
    return item;
}

/// Takes as many of the item as the request names, and gives that number.
Int consume(Role& role, const Request& request, Int most) {
    // The upper bound comes from the handler: 1 for boxes and companion tokens, `kMostAtOnce` for
    // what merely adds up.
    const Int count = request.param(2, 1, most);
    takeItem(role, request.param(1), count);
    return count;
}

// Rows with `job_id` 0 suit every job. Those for other jobs are dropped before the draw, so that
// they take no part in it.
Items drawContents(Role& role, Int box) {
    std::vector<const Row*> rows;
    for (const Row& row : role.data().rows("box_content", box)) {
        if (row["job_id"] == 0 || row["job_id"] == role.job()) rows.push_back(&row);
    }
    return drawEachSlot(role, rows);
}

}  // namespace

// An instance is one piece of equipment, so its count cannot exceed 1 and it is destroyed rather
// than counted down. The price is worked out before anything is taken: three items at 20 bring 60
// silver, and an item with a price of 0 is refused.
Reply sellItems(Role& role, const Request& request) {
    const Int id = request.param(1);
    const Int count = request.param(2, 1, isInstance(id) ? 1 : kMostAtOnce);
    const Int silver = count * itemInfo(role, id)["sell_price"];
    require(silver > 0, Error::BadItemKind);
    if (isInstance(id)) {
        destroyEquipment(role, id);
    } else {
        takeItem(role, id, count);
    }
    gain(role, Money::Silver, silver);
    return Reply{}.params(id, count, silver);
}

// The request names the new capacity, not the number of cells to add, and it must exceed the
// present one. Going from 50 to 55 cells costs 5 * 10 = 50 gold.
Reply unlockCells(Role& role, const Request& request) {
    const Int cells = request.param(1, bagCapacity(role) + 1, kMaxBagCells, Error::OutOfRange);
    const Int gold = kGoldPerCell * (cells - bagCapacity(role));
    pay(role, Money::Gold, gold);
    setBagCapacity(role, cells);
    return Reply{}.params(cells, gold);
}

Reply openBox(Role& role, const Request& request) {
    constexpr int kFirstCount = 4;
    constexpr int kFirstId = 7;

    const Int box = usableItem(role, request, Usable::Box)["item_id"];
    // Ownership is checked here because the contents are granted before `consume` takes the box.
    require(itemCount(role, box) > 0, Error::LackItems);
    // The client finds cells for the contents while the box still holds its own.
    const Items gains = grant(role, drawContents(role, box));
    const Int used = consume(role, request, 1);

    // The first three parameters are the box, the number used and the number of gains. Two gains
    // then put their counts in 4 and 5 and their ids in 7 and 8.
    Reply reply = replyWithEquipment(role, gains).params(box, used, gains.size());
    for (int i = 0; i < std::ssize(gains); ++i) {
        reply.param(kFirstCount + i, gains[i].count).param(kFirstId + i, gains[i].id);
    }
    return reply;
}

Reply convertToMoney(Role& role, const Request& request) {
    // For a money token `expend` holds the kind of money and the amount per token: five tokens
    // worth 1000 each bring 5000.
    const auto worth = usableItem(role, request, Usable::MoneyToken).list("expend");
    const Money kind = moneyKind(worth.at(0));
    const Int used = consume(role, request, kMostAtOnce);
    const Int amount = used * worth.at(1);
    gain(role, kind, amount);
    return Reply{}.params(request.param(1), used, kind, amount);
}

Reply convertToCompanion(Role& role, const Request& request) {
    const Row& token = usableItem(role, request, Usable::CompanionToken);
    // Here `expend` starts with the kind of companion; whether that is a partner's or a beast's
    // number depends on `sub_type`.
    const Int kind = token.list("expend").at(0);
    const Int used = consume(role, request, 1);

    const bool isPartner = token["sub_type"] == kPartnerToken;
    const Record& companion = isPartner ? addPartner(role, kind) : addBeast(role, kind);
    const Record& roster = role.record(isPartner ? kPartnerRosterTable : kBeastRosterTable);
    return Reply{}.params(request.param(1), used, kind).record(1, roster).record(2, companion);
}

Reply convertToAttempts(Role& role, const Request& request) {
    // `expend` is the activity followed by the attempts per token, so three tokens of 5 add 15
    // bonus attempts.
    const auto worth = usableItem(role, request, Usable::AttemptsToken).list("expend");
    const auto activity = static_cast<Activity>(worth.at(0));
    const Int used = consume(role, request, kMostAtOnce);
    const Int attempts = used * worth.at(1);
    addBonusAttempts(role, activity, attempts);
    return Reply{}.params(request.param(1), used, activity, attempts);
}

}  // namespace server
