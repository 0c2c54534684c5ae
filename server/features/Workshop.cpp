// The smith's workshop and forge, and the alchemist's furnace.

#include <algorithm>

#include "server/features/Handlers.h"

namespace server {
namespace {

constexpr Int kDrill = 20500;
constexpr Int kGemType = 8;
// Must agree with the columns "inlay_1" to "inlay_5" listed below.
constexpr Int kHoles = 5;
// Charged for setting a gem and again for removing it.
constexpr Int kGemFee = 10000;
constexpr Int kMostPiecesSplit = 10;

// The highest band that can be forged; with ten levels to a band, that reaches level 100.
constexpr Int kBands = 10;
constexpr Int kLevelsPerBand = 10;
constexpr Int kOrange = 6;
constexpr Int kJobChangeGold = 100;
constexpr Int kJobChangeSilver = 100'000;
constexpr Int kFusionFee = 200;

/// How `equip_split` spells the five grades of iron.
constexpr std::array kIronStems{"greed", "bule", "purple", "orange", "red"};

/// What the smith has done to a piece, which outlasts a change of job.
constexpr std::array kWorkmanship{"inlay_1",         "inlay_2",       "inlay_3",
                                  "inlay_4",         "inlay_5",       "inlay_open",
                                  "cuilian_percent", "cuilian_level", "cuilian_level_percent"};

/// Holes count from 0.
std::string holeColumn(Int hole) {
    // Hole 0 is kept in "inlay_1".
    return numbered("inlay_", hole + 1);
}

// Rounds up, so that a band ends on a full ten: levels 1 to 10 give 1, and 11 gives 20 / 10 = 2.
// Level 0 falls into band 0, which cannot be forged.
Int bandOf(Int level) {
    return (level + kLevelsPerBand - 1) / kLevelsPerBand;
}

const Row& firstRow(Role& role, std::string_view table, auto matches, Error ifMissing) {
    const auto rows = role.data().rows(table);
    const auto found = std::ranges::find_if(rows, matches);
    require(found != rows.end(), ifMissing);
    return *found;
}

/// The catalogue's pieces of one site, band and quality: one for each job, or one for all jobs.
std::vector<const Row*> variants(Role& role, Int site, Int band, Int quality) {
    // Holds pointers to the catalogue's own rows, which lets changeEquipmentJob find a piece's row
    // by address.
    std::vector<const Row*> found;
    for (const Row& item : role.data().rows("items_info")) {
        if (isEquipment(item) && item["sub_type"] == site && bandOf(item["req_lv"]) == band &&
            item["quality"] == quality) {
            found.push_back(&item);
        }
    }
    return found;
}

void rollIron(Role& role, Int quality, std::map<Int, Int>& gains) {
    const Row* yield = role.data().find("equip_split", quality);
    // A quality without a row yields no iron.
    if (!yield) return;
    // Each iron is rolled for by itself, so one piece may give several kinds or none. The stem is
    // a std::string so that the column endings can be added to it.
    for (const std::string stem : kIronStems) {
        if (role.random().chance((*yield)[stem + "_rate"]))
            gains[(*yield)[stem + "_item_id"]] += (*yield)[stem + "_item_num"];
    }
}

/// Moves a piece that has filled its grade on to the next, if piece and role qualify. Gives the grade that it is in.
const Row& advanceGrade(Role& role, Record& piece) {
    // A piece never quenched has level 0 and is treated as being in grade 1, which the next line
    // writes down.
    const Row& grade = role.data().row("equip_cuilian", std::max<Int>(piece["cuilian_level"], 1));
    piece.set("cuilian_level", grade["cuilian_level"]);
    const Row* next = role.data().find("equip_cuilian", grade["cuilian_level"] + 1);
    // Stays in its grade while that is not full, or when there is none above it.
    if (piece["cuilian_percent"] < grade["t_range"] || !next) return grade;
    // The piece stays full until both its quality and the role's level suffice; a later call can
    // then move it on.
    if (itemInfo(role, piece.key())["quality"] < (*next)["req_quality"] || role.level() < (*next)["req_level"])
        return grade;

    // Progress starts again from 0 in the new grade, and nothing is carried over.
    piece.set("cuilian_level", (*next)["cuilian_level"]).set("cuilian_percent", 0);
    return *next;
}

}  // namespace

Reply openHole(Role& role, const Request& request) {
    Record& piece = equipment(role, request.param(1));
    const Row& limits = role.data().row("eqiup_quality_limit", itemInfo(role, piece.key())["quality"]);
    // The lower of the two limits holds. If the quality allows 3 holes, a piece with 3 open is
    // refused before a drill is taken.
    require(piece["inlay_open"] < std::min(limits["inlay_num"], kHoles), Error::HolesAtLimit);
    takeItem(role, kDrill);
    // Holes open in order, so the count alone tells which are open: with 2, they are holes 0 and
    // 1.
    return Reply{}.params(piece.key(), piece.add("inlay_open", 1));
}

Reply inlayGem(Role& role, const Request& request) {
    Record& piece = equipment(role, request.param(1));
    const Row& gem = itemInfo(role, request.param(2));
    require(gem["item_type"] == kGemType, Error::BadItemKind);
    // For a gem, this column lists the two equipment sites that it fits.
    const std::vector<Int> sites = gem.list("expend");
    // itemInfo takes the key of a piece as well as an item id of the catalogue.
    const Int site = equipmentKind(itemInfo(role, piece.key())).site;
    require(sites.at(0) == site || sites.at(1) == site, Error::BadItemKind);

    // Finds the first open hole without a gem: with 3 open and only hole 0 filled, it stops at 1.
    // Reaching "inlay_open" means that all are filled, or that none is open.
    Int hole = 0;
    while (hole < piece["inlay_open"] && piece[holeColumn(hole)] != 0) ++hole;
    require(hole < piece["inlay_open"], Error::HolesFull);
    takeItem(role, gem["item_id"]);
    pay(role, Money::Silver, kGemFee);
    piece.set(holeColumn(hole), gem["item_id"]);
    // The hole counts from 0 here, just as removeGem expects it in "param2".
    return Reply{}.params(piece.key(), hole);
}

Reply removeGem(Role& role, const Request& request) {
    Record& piece = equipment(role, request.param(1));
    const Int hole = request.param(2, 0, kHoles - 1);
    require(piece[holeColumn(hole)] != 0, Error::NoItem);
    pay(role, Money::Silver, kGemFee);
    // The gem's id is read from the hole, so the hole can be cleared only afterwards. It stays
    // open for another gem.
    giveItem(role, piece[holeColumn(hole)]);
    piece.set(holeColumn(hole), 0);
    return Reply{}.params(piece.key(), hole);
}

Reply splitEquipment(Role& role, const Request& request) {
    const Items pieces = itemsOf(request.list(1));
    require(!pieces.empty() && std::ssize(pieces) <= kMostPiecesSplit, Error::BadParameter);

    Int silver = 0;
    // Collects gems and iron from all the pieces by item id, so that equal items end up in one
    // entry.
    std::map<Int, Int> counts;
    for (const auto& [id, count] : pieces) {
        // Each id names one single piece, so no other count makes sense.
        require(count == 1, Error::BadParameter);
        // The gems come back whole. They must be counted before the piece is destroyed, since they
        // are known from its record alone.
        for (const Int gem : equipment(role, id).run("inlay_")) ++counts[gem];
        const Row& item = itemInfo(role, id);
        // Half the price, rounded down for each piece: one that sells for 25 gives 12.
        silver += item["sell_price"] / 2;
        rollIron(role, item["quality"], counts);
        destroyEquipment(role, id);
    }

    Items gains;
    for (const auto& [id, count] : counts) gains.push_back({id, count});
    gain(role, Money::Silver, silver);
    return Reply{}.params(silver).str(1, itemList(pieces)).str(2, itemList(grant(role, gains)));
}

Reply reinforceEquipment(Role& role, const Request& request) {
    Record& piece = equipment(role, request.param(1));
    // The piece may have filled its grade earlier, when it or the role did not yet qualify for the
    // next. Trying again here lets it go on once they do.
    const Row& grade = advanceGrade(role, piece);
    // Still full means that it cannot advance, so the request is refused before any material is
    // spent.
    require(piece["cuilian_percent"] < grade["t_range"], Error::QuenchFull);
    takeItem(role, grade["item_id"], grade["item_num"]);

    // At least half the range: with an "h_range" of 20, a step is 10 to 20.
    const Int step = role.random().between(grade["h_range"] / 2, grade["h_range"]);
    // What goes beyond the grade is lost: at 95 of 100, a step of 12 gives 100.
    const Int progress = std::min(piece["cuilian_percent"] + step, grade["t_range"]);
    piece.set("cuilian_percent", progress).set("cuilian_level_percent", grade["level_begin_percent"] + progress);
    // A piece that has just become full moves on at once, and the reply then shows the new level
    // with 0 percent. `grade` still names the old grade, so the material in the reply is what was
    // really taken.
    advanceGrade(role, piece);
    return Reply{}.params(piece.key(), piece["cuilian_level"], piece["cuilian_percent"], piece["cuilian_level_percent"],
                          grade["item_id"], grade["item_num"]);
}

Reply forgeEquipment(Role& role, const Request& request) {
    const Int band = request.param(1, 1, kBands);
    const Int site = request.param(2, 1, kEquipmentSites);
    // Matches by band and not by exact level: band 3 takes a recipe of level 21 to 30.
    const auto isRecipe = [&](const Row& row) { return row["buwei"] == site && bandOf(row["lv"]) == band; };
    const Row& recipe = firstRow(role, "equip_manufacture", isRecipe, Error::NoData);
    // Looked up before the materials are taken, so that nothing is spent where no orange piece
    // exists.
    const auto results = variants(role, site, band, kOrange);
    require(!results.empty(), Error::NoData);

    takeItem(role, recipe["item_1"], recipe["item_num_1"]);
    takeItem(role, recipe["item_2"], recipe["item_num_2"]);
    pay(role, Money::Silver, recipe["expend"]);
    // The client chooses site and band; which job the piece is for is left to chance.
    const Record& piece = addEquipment(role, (*role.random().pick(results))["item_id"]);
    return Reply{}
        .params(piece.key(), recipe["item_1"], recipe["item_num_1"], recipe["item_2"], recipe["item_num_2"],
                recipe["expend"], piece["equip_id"])
        .record(1, piece);
}

/// Gold buys the role's own job where the piece is not of it yet; otherwise the new job is left to chance.
Reply changeEquipmentJob(Role& role, const Request& request) {
    const Money kind = moneyKind(request.param(1));
    const Record& old = equipment(role, request.param(2));
    const Row& item = itemInfo(role, old.key());
    // Together with the test for at least orange below, silver works for orange pieces alone, and
    // gold for orange and better.
    require(kind == Money::Gold || (kind == Money::Silver && item["quality"] <= kOrange), Error::BadParameter);

    auto others = variants(role, item["sub_type"], bandOf(item["req_lv"]), item["quality"]);
    // Without its own row, the piece cannot turn into itself. A piece made for all jobs has no
    // others left and is refused below.
    std::erase(others, &item);
    require(item["quality"] >= kOrange && !others.empty(), Error::BadItemKind);
    const auto own = std::ranges::find(others, role.job(), [](const Row* other) { return equipmentKind(*other).job; });
    const Row& result = kind == Money::Gold && own != others.end() ? **own : *role.random().pick(others);

    const Int price = kind == Money::Gold ? kJobChangeGold : kJobChangeSilver;
    pay(role, kind, price);
    // A copy, as `old` refers to the record that the next line destroys, and the workmanship is
    // still needed after that.
    const Row before = old;
    destroyEquipment(role, old.key());
    Record& piece = addEquipment(role, result["item_id"]);
    for (const char* column : kWorkmanship) piece.set(column, before[column]);
    return Reply{}.params(piece.key(), price).record(1, piece);
}

Reply fuseItems(Role& role, const Request& request) {
    const Int material = request.param(1);
    const auto isRecipe = [&](const Row& row) { return row["item_id"] == material; };
    const Row& recipe = firstRow(role, "item_manufacture", isRecipe, Error::NoFusionItem);
    // Only full sets are used: 17 items at 5 a try make 3 tries from 15, and 2 stay in the bag.
    const Int tries = request.param(2) / recipe["item_num"];
    const Int used = tries * recipe["item_num"];
    require(tries > 0, Error::LackFusionItems);
    takeItem(role, material, used, Error::LackFusionItems);
    // Charged for each try, whether it succeeds or not: 3 tries cost 600.
    pay(role, Money::Silver, tries * kFusionFee);

    Int made = 0;
    // Each try is rolled by itself and adds 1 or 0, so `made` may end up anywhere from 0 to
    // `tries`.
    for (Int i = 0; i < tries; ++i) made += role.random().chance(recipe["manufacture_percent"]);
    if (made > 0) giveItem(role, recipe["manufacture_item_id"], made);
    return Reply{}.params(recipe["manufacture_item_id"], made, tries * kFusionFee, material, used);
}

}  // namespace server
