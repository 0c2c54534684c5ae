// The house, its maid and its ingot tree. The counts in the replies are what is left of the day's limits.
#include <algorithm>

#include "server/core/Calendar.h"
#include "server/features/Handlers.h"

namespace server {
namespace {

/// What has been used today, under the names of the limits in `maid_s`.
constexpr Table kChores{
    .name = "house_chores", .columns = "role_id day_arts_max day_chuibei_max day_pick_ingot_max", .daily = true};
// The columns hold the moments at which a rest ends, not its length. The table is not daily, so a
// rest that begins before midnight runs on into the next day.
constexpr Table kMaidRest{.name = "maid_rest", .columns = "role_id arts massage"};
// Keyed by the plot. An entry stays behind after the fruit is picked, which does no harm because
// grow looks at the state first and planting sets a new time.
constexpr Table kGrowth{.name = "plot_growth", .columns = "fruit_pos ripe_at"};

// One column name serves twice: in `maid_s` it gives the limit, in kChores the uses so far. Both
// tables must therefore spell it alike.
struct Chore {
    const char* limit;
    Error ifUsedUp;
};
constexpr Chore kInsight{"day_arts_max", Error::NoShowRewards};
constexpr Chore kMassage{"day_chuibei_max", Error::NoMassages};
constexpr Chore kHarvest{"day_pick_ingot_max", Error::NoHarvests};

// Arts are numbered from 1 to 4; 0 marks a place where none has been performed.
constexpr Int kArtKinds = 4;
constexpr Int kArts = 5;
/// For each level of the role, by the number of arts that match the day's.
constexpr Int kInnerForceByMatches[kArts + 1] = {2, 4, 7, 11, 16, 25};
constexpr Int kArtsRest = 10;
constexpr Int kMassageRest = 10 * kMinute;

// The numbers are stored in the plot records, so reordering them would change the meaning of saved
// plots.
enum PlotState : Int { kLocked, kEmpty, kGrowing, kRipe };
constexpr Int kPlots = 9;
constexpr Int kFruitLevels = 6;
// Counted from 1, since 0 in a plot means that nothing grows there. kYields follows the same
// order.
enum SeedType : Int { kGoldSeed = 1, kSilverSeed, kExpSeed, kInnerForceSeed, kTaoismSeed };
constexpr Int kGoldSeedItem = 20601;
constexpr Int kAccelerationPrice = 50;
/// By the type of the seed, from 1.
constexpr std::array kYields{Money::Gold, Money::Silver, Money::Exp, Money::InnerForce, Money::Taoism};

Record& maid(Role& role) {
    return role.record(kMaidTable);
}

const Row& maidInfo(Role& role) {
    return role.data().row("maid_s", maid(role)["lv"]);
}

// A limit of 3 with 1 use leaves 2. The floor of 0 matters if the limit in the table falls below
// what has already been used.
Int usesLeft(Role& role, Chore chore) {
    return std::max<Int>(0, maidInfo(role)[chore.limit] - role.record(kChores)[chore.limit]);
}

void use(Role& role, Chore chore) {
    require(usesLeft(role, chore) > 0, chore.ifUsedUp);
    role.record(kChores).add(chore.limit, 1);
}

Int restLeft(Role& role, std::string_view after) {
    return std::max<Int>(0, role.record(kMaidRest)[after] - role.now());
}

// Refuses while the last rest is still running, so rests cannot be stacked.
void startRest(Role& role, std::string_view after, Int seconds) {
    require(restLeft(role, after) == 0, Error::Cooling);
    role.record(kMaidRest).set(after, role.now() + seconds);
}

// 1 asks for the current figures without doing anything; 0 carries out the action.
bool isQuery(const Request& request) {
    return request.param(1, 0, 1) == 1;
}

// Leaves today_art alone, so the arts can be performed again for the same day's art.
void clearArts(Record& maid) {
    for (Int n = 1; n <= kArts; ++n) maid.set(numbered("art", n), 0);
    maid.set("get_ganwu", 0);
}

// With today's art 2, the arts 2, 3, 2, 1, 2 give 3.
Int matchingArts(const Record& maid) {
    return std::ranges::count(maid.run("art"), maid["today_art"]);
}

/// The arts that match the day's are kept.
void perform(Role& role) {
    Record& girl = maid(role);
    // Performing needs an insight left but does not use it up: collectInsight does. The arts can
    // thus be improved over several performances before they are cashed in.
    require(usesLeft(role, kInsight) > 0, kInsight.ifUsedUp);
    require(matchingArts(girl) < kArts, Error::ShowAllMatched);
    startRest(role, "arts", kArtsRest);
    for (Int n = 1; n <= kArts; ++n) {
        const std::string art = numbered("art", n);
        // A redrawn art may come out as it was, but a match is never lost, so the number of
        // matches cannot fall from one performance to the next.
        if (girl[art] == 0 || girl[art] != girl["today_art"]) girl.set(art, role.random().between(1, kArtKinds));
    }
    // Replaces the earlier amount instead of adding to it. At level 30 with 3 matches it is 30 *
    // 11 = 330.
    girl.set("get_ganwu", role.level() * kInnerForceByMatches[matchingArts(girl)]);
}

/// All nine, which are made at the first look at the tree.
std::vector<Record*> plots(Role& role) {
    for (const Row& info : role.data().rows("fruitpos_s")) {
        if (!role.find(kPlotTable, info["id"]))
            role.record(kPlotTable, info["id"]).set("state", info["default_open"] ? kEmpty : kLocked);
    }
    return role.records(kPlotTable);
}

// Checks the stored state and does not call grow. A plot whose time has come still counts as
// growing until getGrowthTimes or ripenPlot has looked at it, and pickFruit refuses it until then.
Record& askedPlot(Role& role, const Request& request, std::initializer_list<Int> states) {
    Record& plot = *plots(role).at(request.param(1, 1, kPlots) - 1);
    require(std::ranges::count(states, plot["state"]) > 0, Error::ConditionNotMet);
    return plot;
}

// Without a type and level the crop is wiped as well, which is how a plot becomes empty.
void setPlot(Record& plot, PlotState state, Int type = 0, Int level = 0) {
    plot.set("state", state).set("seed_or_fruit_type", type).set("seed_or_fruit_lv", level);
}

// The same two columns describe the seed while it grows and the fruit once it is ripe, so the
// table passed in must fit the plot's state.
const Row& cropInfo(Role& role, std::string_view table, const Record& plot) {
    return role.data().row(table, plot["seed_or_fruit_type"], plot["seed_or_fruit_lv"]);
}

// The fruit's level is drawn by the seed's weights and need not equal the seed's level. The draw
// counts from 0, so a result of 2 means level 3. The seed's row is looked up before setPlot
// overwrites the level that leads to it.
void ripen(Role& role, Record& plot) {
    const Row& seed = cropInfo(role, "seed_s", plot);
    std::vector<Int> weights;
    for (Int level = 1; level <= kFruitLevels; ++level) weights.push_back(seed[numbered("quality", level, "_weights")]);
    setPlot(plot, kRipe, seed["type"], static_cast<Int>(role.random().weighted(weights)) + 1);
}

/// Ripens a plot whose time has come, and gives the seconds that it still needs.
Int grow(Role& role, Record& plot) {
    // 0 is also the answer for locked, empty and ripe plots, so it does not prove that there is
    // fruit.
    if (plot["state"] != kGrowing) return 0;
    const Int seconds = std::max<Int>(0, role.record(kGrowth, plot.key())["ripe_at"] - role.now());
    if (seconds == 0) ripen(role, plot);
    return seconds;
}

}  // namespace

// The house and the maid

void renewMaidDay(Role& role) {
    // An insight that was performed but not collected is lost here, along with its arts.
    clearArts(maid(role).set("today_art", role.random().between(1, kArtKinds)));
}

void furnishDemoHouse(Role& role) {
    maid(role).set("house_lv", 3).set("lv", 7);
    const std::vector<Record*> tree = plots(role);
    setPlot(*tree[0], kRipe, kSilverSeed, 5);
    setPlot(*tree[1], kRipe, kInnerForceSeed, 3);
    setPlot(*tree[2], kGrowing, kTaoismSeed, 3);
    // Without a time of its own the plot could count as due at the first look.
    role.record(kGrowth, tree[2]->key()).set("ripe_at", role.now() + 2 * kHour);
    setPlot(*tree[3], kEmpty);
}

Reply getMaidDay(Role& role, const Request&) {
    return Reply{}.params(secondsToMidnight(role.now()), maid(role)["today_art"], usesLeft(role, kInsight),
                          usesLeft(role, kMassage), usesLeft(role, kHarvest));
}

Reply performArts(Role& role, const Request& request) {
    if (!isQuery(request)) perform(role);
    const Record& girl = maid(role);
    return Reply{}.params(restLeft(role, "arts"), girl["art1"], girl["art2"], girl["art3"], girl["art4"], girl["art5"],
                          girl["get_ganwu"]);
}

// The amount is read before clearArts sets it to 0. After that a second call fails with NoShowYet
// until the arts are performed again.
Reply collectInsight(Role& role, const Request&) {
    const Int amount = maid(role)["get_ganwu"];
    require(amount > 0, Error::NoShowYet);
    use(role, kInsight);
    gain(role, Money::InnerForce, amount);
    clearArts(maid(role));
    return Reply{}.params(amount, usesLeft(role, kInsight));
}

Reply takeMassage(Role& role, const Request& request) {
    const Int gift = maidInfo(role)["item_id"];
    if (!isQuery(request)) {
        use(role, kMassage);
        startRest(role, "massage", kMassageRest);
        giveItem(role, gift);
    }
    return Reply{}.params(restLeft(role, "massage"), isQuery(request), gift, usesLeft(role, kMassage));
}

Reply upgradeMaid(Role& role, const Request& request) {
    const Money kind = moneyKind(request.param(1));
    require(kind == Money::Gold || kind == Money::Silver, Error::BadParameter);
    // The next level's row shows that there is such a level and which house it needs. The price
    // below comes from the current level's row, as the cost of leaving it.
    const Row& next = role.data().row("maid_s", maid(role)["lv"] + 1, Error::MaidAtTop);
    require(maid(role)["house_lv"] >= next["house_lv"], Error::HouseLevelTooLow);

    const Int price = maidInfo(role)[kind == Money::Gold ? "need_ingot" : "need_silver"];
    pay(role, kind, price);
    return Reply{}.params(maid(role).add("lv", 1), kind, price);
}

Reply upgradeHouse(Role& role, const Request&) {
    const Int level = maid(role)["house_lv"];
    const Row& next = role.data().row("house_s", level + 1, Error::OutOfRange);
    require(role.level() >= next["need_role_lv"], Error::RoleLevelTooLow);

    // As with the maid, the price stands in the row of the level being left, while the required
    // role level stands in the next one.
    const Int price = role.data().row("house_s", level)["silver"];
    pay(role, Money::Silver, price);
    return Reply{}.params(maid(role).add("house_lv", 1), price);
}

// The ingot tree

Reply getPlots(Role& role, const Request&) {
    return Reply{}.data(1, recordListText(role.id(), plots(role)));
}

// Numbers the parameters by plot and gives the seconds left. It also ripens what is due, so
// getPlots shows such a plot as ripe only afterwards.
Reply getGrowthTimes(Role& role, const Request&) {
    Reply reply;
    for (Record* plot : plots(role)) reply.param(static_cast<int>(plot->key()), grow(role, *plot));
    return reply;
}

Reply openPlot(Role& role, const Request& request) {
    Record& plot = askedPlot(role, request, {kLocked});
    const Row& info = role.data().row("fruitpos_s", plot.key());
    // A house_lv of 0 in the table means that no house level opens the plot for nothing. If it is
    // 3, a house of level 3 or more pays nothing and a smaller one pays ingot_num.
    const bool isFree = info["house_lv"] != 0 && maid(role)["house_lv"] >= info["house_lv"];
    const Int price = isFree ? 0 : info["ingot_num"];
    pay(role, Money::Gold, price);
    setPlot(plot, kEmpty);
    return Reply{}.params(plot.key(), price);
}

Reply plantSeed(Role& role, const Request& request) {
    Record& plot = askedPlot(role, request, {kEmpty});
    const Row& seed = role.data().row("seed_s", request.param(2), request.param(3), Error::BadParameter);
    // Gold seeds come out of the bag; the other types cost nothing, and the reply then carries 0
    // as the item.
    const Int seedItem = seed["type"] == kGoldSeed ? kGoldSeedItem : 0;
    if (seedItem != 0) takeItem(role, seedItem, 1, Error::LackGoldSeed);

    setPlot(plot, kGrowing, seed["type"], seed["lv"]);
    role.record(kGrowth, plot.key()).set("ripe_at", role.now() + seed["plant_time"]);
    return Reply{}.params(plot.key(), seed["type"], seed["lv"], seed["plant_time"], seedItem);
}

Reply ripenPlot(Role& role, const Request& request) {
    // A ripe plot is accepted too, so asking again after the fruit has ripened gives the same
    // answer and not an error.
    Record& plot = askedPlot(role, request, {kGrowing, kRipe});
    require(grow(role, plot) == 0, Error::Cooling);
    return Reply{}.params(plot.key(), plot["seed_or_fruit_lv"]);
}

Reply abandonPlot(Role& role, const Request& request) {
    Record& plot = askedPlot(role, request, {kGrowing, kRipe});
    setPlot(plot, kEmpty);
    return Reply{}.params(plot.key());
}

Reply pickFruit(Role& role, const Request& request) {
    Record& plot = askedPlot(role, request, {kRipe});
    use(role, kHarvest);
    // This is a row of the game's tables, not of the plot, so the reward can still be read for the
    // reply after the plot is emptied.
    const Row& fruit = cropInfo(role, "fruit_s", plot);
    // Type 2, silver, reads index 1. A type without a yield makes at() throw.
    const Money kind = kYields.at(fruit["type"] - 1);
    gain(role, kind, fruit["reward"]);
    setPlot(plot, kEmpty);
    return Reply{}.params(plot.key(), 0, 0, kind, fruit["reward"], usesLeft(role, kHarvest));
}

Reply ripenAllPlots(Role& role, const Request&) {
    const std::vector<Record*> tree = plots(role);
    // Checked before paying, so no gold is spent when nothing is growing. The price is the same
    // for one plot as for nine.
    require(std::ranges::any_of(tree, [](const Record* plot) { return (*plot)["state"] == kGrowing; }),
            Error::ConditionNotMet);
    pay(role, Money::Gold, kAccelerationPrice);

    // Two numbers for each plot in order: the seconds left, now 0 throughout, and the fruit's
    // level, which is 0 where nothing grows. A ripe plot of level 5 followed by an empty one gives
    // 0, 5, 0, 0.
    std::vector<Int> secondsAndLevels;
    for (Record* plot : tree) {
        if ((*plot)["state"] == kGrowing) ripen(role, *plot);
        secondsAndLevels.push_back(0);
        secondsAndLevels.push_back((*plot)["seed_or_fruit_lv"]);
    }
    return Reply{}.params(kAccelerationPrice).str(1, listText(secondsAndLevels));
}

}  // namespace server
