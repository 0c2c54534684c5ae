// The shops of the catalogue, and the black market, where each role has its own few goods in limited stock.

#include "server/features/Handlers.h"

namespace server {
namespace {

constexpr Int kBlackMarket = 50;
constexpr Int kMarketCells = 12;
constexpr Int kMarketSeconds = 2 * 60 * 60;
constexpr Int kRefreshGold = 20;
constexpr Int kMostStock = 5;
constexpr Int kMostAtOnce = 999;

// One row for each role, with the time from which new goods are due.
constexpr Table kMarket{.name = "black_market", .columns = "role_id refresh_utc"};
// One row for each market cell of a role. "stock" stays as it was drawn, while "sold" counts up
// towards it.
constexpr Table kMarketCell{.name = "black_market_cell", .columns = "cell item_id sold stock"};

/// The catalogue's row for the shop and the item that a request names.
const Row& offerOf(Role& role, const Request& request, bool ofEquipment) {
    const Row& offer = role.data().row("shop_config", request.param(1), request.param(2), Error::NoShopItem);
    // Equipment is bought piece by piece and answered with the new piece's key, other goods by
    // count, so each of the two buying methods refuses the other's kind.
    require(isEquipment(itemInfo(role, offer["item_id"])) == ofEquipment, Error::BadItemKind);
    return offer;
}

void takeFromMarket(Role& role, Int index, const Item& wanted) {
    Record& cell = role.record(kMarketCell, index, Error::BadBlackMarketCell);
    // A restock may have put other goods into the cell since the client last saw it, so the item
    // has to match as well as the index.
    require(cell["item_id"] == wanted.id, Error::BadBlackMarketCell);
    // Compares the total after this purchase: with 3 in stock and 2 sold, one more passes and two
    // more are refused.
    require(cell.add("sold", wanted.count) <= cell["stock"], Error::BlackMarketSoldOut);
}

/// Takes the price, and gives the reply but for its "param3".
Reply charge(Role& role, const Row& offer, Int count) {
    const Money kind = moneyKind(offer["money_type"]);
    const Int price = count * offer["list_price"];
    pay(role, kind, price);
    return Reply{}.params(offer["mall_id"], offer["item_id"]).param(4, kind).param(5, price);
}

void restockMarket(Role& role) {
    const auto offers = role.data().rows("shop_config", kBlackMarket);
    // All offers start with the same weight, and a drawn one drops to 0, so no offer fills two
    // cells. With fewer offers than cells, the loop stops once each offer has been drawn.
    std::vector<Int> weights(offers.size(), 1);
    for (Int index = 0; index < std::min<Int>(kMarketCells, std::ssize(offers)); ++index) {
        const std::size_t drawn = role.random().weighted(weights);
        weights[drawn] = 0;
        const Int id = offers[drawn]["item_id"];
        // Equipment is stocked as a single piece, other goods as 1 to 5.
        const Int stock = isEquipment(itemInfo(role, id)) ? 1 : role.random().between(1, kMostStock);
        role.record(kMarketCell, index).set("item_id", id).set("sold", 0).set("stock", stock);
    }
    // A paid restock also starts the two hours anew.
    role.record(kMarket).set("refresh_utc", role.now() + kMarketSeconds);
}

/// "id,sold,stock,id,sold,stock"
std::string marketGoods(Role& role) {
    std::string list;
    for (const Record* cell : role.records(kMarketCell)) {
        for (const char* column : {"item_id", "sold", "stock"}) {
            if (!list.empty()) list += ',';
            list += cell->text(column);
        }
    }
    return list;
}

}  // namespace

Reply buyItems(Role& role, const Request& request) {
    const Row& offer = offerOf(role, request, false);
    // The count must lie between 1 and 999. The market cell in "param4" is read for black market
    // offers only.
    const Item wanted{offer["item_id"], request.param(3, 1, kMostAtOnce)};
    if (offer["mall_id"] == kBlackMarket) takeFromMarket(role, request.param(4), wanted);

    Reply reply = charge(role, offer, wanted.count);
    giveItem(role, wanted.id, wanted.count);
    return reply.param(3, wanted.count);
}

Reply buyEquipment(Role& role, const Request& request) {
    const Row& offer = offerOf(role, request, true);
    // This request carries no count, so the market cell is in "param3" here.
    if (offer["mall_id"] == kBlackMarket) takeFromMarket(role, request.param(3), {offer["item_id"]});

    Reply reply = charge(role, offer, 1);
    return reply.param(3, addEquipment(role, offer["item_id"]).key());
}

Reply refreshBlackMarket(Role& role, const Request& request) {
    require(request.param(1) == kBlackMarket, Error::NoBlackMarket);
    // 1 asks for new goods only if they are due, free of charge; 0 restocks at once for 20 gold.
    const bool onlyWhenDue = request.param(2, 0, 1) == 1;
    const Int gold = onlyWhenDue ? 0 : kRefreshGold;
    pay(role, Money::Gold, gold);

    // A reference, so that the reply reads the time that restockMarket has just set.
    const Record& market = role.record(kMarket);
    if (!onlyWhenDue || market["refresh_utc"] <= role.now()) restockMarket(role);
    return Reply{}.params(kBlackMarket, market["refresh_utc"] - role.now(), gold).data(1, marketGoods(role));
}

}  // namespace server
