/*
 * Runs the ingot tree: plots that are opened, planted, left to ripen and then picked or abandoned.
 * Entering starts a chain of requests, maturing times, then the day's data, then the plot records,
 * and Show() draws once the last has come. After that a tap or a finished countdown sends a
 * request, and the reply changes the plot's row and timer before Show() redraws from the rows.
 * Plots and seed cards share the panel, with m_isChoosingSeed deciding which are visible. Plot
 * numbers start at 1, while m_cells starts at 0.
 */
#include "client/Classes/Scenes/House/ingotTreeScene.h"

#include "client/Classes/Common/Database/RecordImport.h"
#include "client/Classes/Common/Database/TableReaders.h"
#include "client/Classes/DataStructs/BgDataManager.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Scenes/House/Household.h"
#include "client/Classes/Utilities/Dialogs.h"
#include "client/Classes/Utilities/GainDialogs.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Text.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// These numbers are what the State column of a plot holds, so their order cannot change freely.
enum PlotState : unsigned { kLocked, kEmpty, kGrowing, kRipe };

// The position in this array is the plot number less one, and its length sets kPlots.
constexpr Vec2 kPlotPlaces[] = {{324, 10},  {672, 10},  {1008, 10}, {344, 212}, {664, 212},
                                {984, 212}, {380, 416}, {666, 416}, {952, 416}};
constexpr int kPlots = std::size(kPlotPlaces);
/// A column for each type of seed, and a row for each level.
constexpr float kSeedColumns[] = {414, 610, 804, 998};
constexpr float kSeedRows[] = {406, 238, 70};
// The columns stand for types 2 to 5; the type number is also the first key of the seed table.
constexpr int kFirstSeedType = 2;
enum Z { kPlotZ = 50, kSeedZ = 51 };

constexpr char kTimer[] = "label_mature_cutdown";
constexpr unsigned kTopHouseLevel = 5;
constexpr unsigned kTopFruitLevel = 6;

Row<FruitposColumn> plotRow(int plot) {
    return rowAt<FruitposColumn>(getRoleID(), plot);
}

// Changes the local row only. Callers use it on a reply or together with one, and set the
// countdown separately.
void setPlot(int plot, PlotState state, int type, int level) {
    plotRow(plot).set(FruitposColumn::State, state);
    plotRow(plot).set(FruitposColumn::SeedOrFruitType, type);
    plotRow(plot).set(FruitposColumn::SeedOrFruitLv, level);
}

void payGold(int amount) {
    if (amount != 0) reduceRoleMoney(getRoleID(), EMONEY::Gold, amount);
}

void showGraded(Label& label, std::string text, unsigned level, unsigned topLevel) {
    label.setText(std::move(text));
    // A level outside the range keeps the label's present colour, so textColor() is not asked for
    // a level beyond the scale.
    if (level >= 1 && level <= topLevel) label.setColor(textColor(level));
}

void showLocked(const Widget& cell, int plot) {
    const unsigned house = GetFruitpossSysDataParam(plot, FruitposInfoColumn::HouseLv);
    showGraded(cell.label("grp1_house_lv"), GetHousesSysDataStr(house, HouseInfoColumn::Name), house, kTopHouseLevel);
    cell.label("grp1_gold_num").setText(GetFruitpossSysDataParam(plot, FruitposInfoColumn::IngotNum));
    cell.label("grp1_vip_lv").setText(GetFruitpossSysDataParam(plot, FruitposInfoColumn::VipLv));
}

void showSoil(const Widget& cell, bool isGrowing, Row<SeedInfoColumn> seed) {
    for (const char* name : {"grp2_countdown_bg", kTimer, "grp2_seed_txt", "grp2_button2"})
        cell.widget(name).setVisible(isGrowing);
    for (const char* name : {"grp2_txt", "grp2_button1"}) cell.widget(name).setVisible(!isGrowing);
    // An empty plot has no seed to look up, so it takes a fixed picture. The seed's name is set
    // below in either case, but its label is hidden unless something grows.
    cell.image("grp2_img").setPicture(isGrowing ? seed.text(SeedInfoColumn::Pic) : "jybs_kd.png");
    cell.label("grp2_seed_txt").setText(seed.text(SeedInfoColumn::Name));
}

void showPlot(const Widget& cell, int plot) {
    const auto row = plotRow(plot);
    if (!row) return;

    const unsigned state = row.number(FruitposColumn::State);
    const unsigned type = row.number(FruitposColumn::SeedOrFruitType);
    const unsigned level = row.number(FruitposColumn::SeedOrFruitLv);
    // The three groups exclude one another. The second serves both empty and growing plots, and
    // showSoil() sorts out which of its widgets belong to which state.
    cell.widget("grp1").setVisible(state == kLocked);
    cell.widget("grp2").setVisible(state == kEmpty || state == kGrowing);
    cell.widget("grp3").setVisible(state == kRipe);
    if (state == kLocked) return showLocked(cell, plot);
    if (state != kRipe) return showSoil(cell, state == kGrowing, rowAt<SeedInfoColumn>(type, level));

    const auto fruit = rowAt<FruitInfoColumn>(type, level);
    showGraded(cell.label("grp3_txt"), fruit.text(FruitInfoColumn::Name), level, kTopFruitLevel);
    cell.image("grp3_img").setPicture(fruit.text(FruitInfoColumn::Pic));
}

}  // namespace

ingotTreeScene::ingotTreeScene(std::string layout)
    : BaseScene{std::move(layout)}, m_dayTimer{getWidget().add<Label>()} {
    ingotTreeScene::childCreator();
}

void ingotTreeScene::childCreator() {
    // This label is never shown; it exists to carry the countdown that asks for the day's data
    // again.
    m_dayTimer.setVisible(false);
    // The day timer is started first and the plots follow in order, which agrees with
    // afterCountDown(), where index 0 is the day and index 3 is plot 3.
    startCountDown(m_dayTimer, kStopped);
    for (int plot = 1; const Vec2& place : kPlotPlaces) addPlot(plot++, place);
    // Type 2 goes to x 414, with its levels 1, 2 and 3 at y 406, 238 and 70.
    for (int type = kFirstSeedType; const float x : kSeedColumns) {
        for (int level = 1; const float y : kSeedRows) addSeedCard(type, level++, {x, y});
        ++type;
    }
    button("accelerate_button").onRelease([this] {
        confirm("加速所有种子成熟，需要花费50黄金，请确认！", HouseFruitPosMatureAll);
    });
}

Ref<Widget> ingotTreeScene::addToTree(const char* layout, Vec2 position, int z) {
    const Ref<Widget> part = loadLayout(layout);
    // A layout that fails to load yields a bare panel outside the tree, so m_cells still gets an
    // entry and later plots keep their numbers.
    if (!part) return make<Panel>();
    // Parts stay hidden until Show(), so nothing unfilled appears while the first requests are
    // under way.
    part->setVisible(false);
    part->setPosition(KelUtilities::autoPoint(position));
    widget("Panel").addChild(part, z);
    return part;
}

void ingotTreeScene::addPlot(int plot, Vec2 position) {
    // The reference is to the widget itself and not to the vector's element, so it stays good when
    // the vector grows.
    Widget& cell = *m_cells.emplace_back(addToTree("goldIngotCell_1.json", position, kPlotZ));
    cell.setName(format("plot%d", plot));
    cell.button("grp1_button").onRelease([this, plot] { askToOpen(plot); });
    cell.button("grp2_button1").onRelease([this, plot] { chooseSeedFor(plot); });
    cell.button("grp3_button2").onRelease([this, plot] { getData({HouseFruitPosPick, plot}); });
    for (const char* abandon : {"grp2_button2", "grp3_button1"}) {
        cell.button(abandon).onRelease([this, plot] {
            confirm("丢弃了种子或果实，将无法找回，请确认！", {HouseFruitPosAbandon, plot});
        });
    }
    cell.label(kTimer).setColor(Household::kWaitingColor);
    // Must follow the emplace_back() above, since setPlotCountDown() ignores plots that have no
    // cell yet.
    setPlotCountDown(plot, kStopped);
}

void ingotTreeScene::addSeedCard(int type, int level, Vec2 position) {
    const auto seed = rowAt<SeedInfoColumn>(type, level);
    // A type and level without a row leaves its place empty; the other cards do not move up.
    if (!seed) return;

    Widget& card = *m_seedCards.emplace_back(addToTree("seed_1.json", position, kSeedZ));
    card.setName(format("seed%d_%d", type, level));
    card.button("seed_button").setPictures(seed.text(SeedInfoColumn::Pic), seed.text(SeedInfoColumn::Pic));
    card.button("seed_button").onRelease([this, type, level] { plant(type, level); });
    card.label("txt1").setText(seed.text(SeedInfoColumn::Name));
    card.label("txt3").setText(seed.number(SeedInfoColumn::GrowPeriod));
}

void ingotTreeScene::onEnter() {
    // The exchange sets the status to BUSY in the same step, so coming back to the scene does not
    // start the loading chain again.
    if (std::exchange(m_actionStatus, BUSY) == INITIAL) getData(HouseGetAllFruitMatureTime);
    BaseScene::onEnter();
}

// Taps and countdowns

void ingotTreeScene::askToOpen(int plot) {
    const int freeFrom = GetFruitpossSysDataParam(plot, FruitposInfoColumn::HouseLv);
    // A required level of 0 means that no house opens this plot for free. If it is 3, a house of
    // level 3 or more sends the request at once, and a lower one is asked to confirm the gold.
    if (freeFrom != 0 && Household::houseLevel() >= freeFrom) return getData({HouseFruitPosOpen, plot});
    confirm("开启空地，需要花费一定的黄金，请确认！", {HouseFruitPosOpen, plot});
}

void ingotTreeScene::chooseSeedFor(int plot) {
    // Kept until a seed is tapped, because the seed cards are shared by the plots and do not know
    // which one they are for.
    m_selectedPlot = plot;
    m_isChoosingSeed = true;
    Show();
}

void ingotTreeScene::plant(int type, int level) {
    m_isChoosingSeed = false;
    // The cards go at once, which prevents a second tap on them, but the plots come back only with
    // Show() when the reply arrives.
    for (const Ref<Widget>& card : m_seedCards) card->setVisible(false);
    getData({HouseFruitPosPlant, m_selectedPlot, type, level});
}

void ingotTreeScene::confirm(const char* question, const urlParams& request) {
    // The request is captured by value: the dialog is answered after this function has returned,
    // when the reference would no longer hold.
    dlgDoOrCancel(question)->addOkReleaseEvent([this, request] { getData(request); });
}

void ingotTreeScene::afterCountDown(int index, float) {
    // A finished plot timer does not ripen the plot by itself. It asks the server, and the reply
    // leads to ripen().
    getData(index == 0 ? urlParams{HouseSetMaidTodayArt} : urlParams{HouseFruitPosMuture, index});
}

// Replies

void ingotTreeScene::onProcessNetworkData(Object*, String* text) {
    const ResponseData reply{*text};
    // A refusal is redrawn as well, since plant() has hidden the seed cards and the plots would
    // otherwise stay hidden.
    if (showIfRefused(reply)) return Show();

    // The first two cases return without drawing, because they only pass the loading chain on. The
    // others end in Show(), and an unknown code changes nothing.
    switch (reply.code()) {
        case HouseGetAllFruitMatureTime: return onMatureTimes(reply);
        case HouseSetMaidTodayArt: return onToday(reply);
        case HouseIngotTree: putJsonRecsToMIDataset(reply.getParamData(1), fruit_pos_uMIInstance()); break;
        case HouseFruitPosOpen: onOpened(reply); break;
        case HouseFruitPosPlant: onPlanted(reply); break;
        case HouseFruitPosMuture: ripen(reply.number(1), reply.number(2)); break;
        case HouseFruitPosAbandon: clear(reply.number(1)); break;
        case HouseFruitPosPick: onPicked(reply); break;
        case HouseFruitPosMatureAll: onAccelerated(reply); break;
        default: return;
    }
    Show();
}

void ingotTreeScene::onMatureTimes(const ResponseData& reply) {
    for (int plot = 1; plot <= kPlots; ++plot) {
        // Field n holds the seconds left for plot n. A zero leaves that timer stopped, as
        // addPlot() set it.
        if (const int seconds = reply.number(plot)) setPlotCountDown(plot, seconds);
    }
    getData(HouseSetMaidTodayArt);
}

void ingotTreeScene::onToday(const ResponseData& reply) {
    startCountDown(m_dayTimer, reply.number(1));
    m_pickCount = reply.number(5);
    getData(HouseIngotTree);
}

void ingotTreeScene::onOpened(const ResponseData& reply) {
    // Only the state changes here; the seed type and level are left as they are.
    plotRow(reply.number(1)).set(FruitposColumn::State, kEmpty);
    payGold(reply.number(2));
}

void ingotTreeScene::onPlanted(const ResponseData& reply) {
    setPlot(reply.number(1), kGrowing, reply.number(2), reply.number(3));
    setPlotCountDown(reply.number(1), reply.number(4));
    // A zero means that no seed item has to leave the bag.
    if (const int seedItem = reply.number(5)) bag().reduceItemNum(seedItem, 1);
}

void ingotTreeScene::onPicked(const ResponseData& reply) {
    clear(reply.number(1));
    m_pickCount = reply.number(6);

    const int item = reply.number(2);
    const int count = reply.number(3);
    const int kind = reply.number(4);
    const int amount = reply.number(5);
    // An item takes precedence over money: when both are filled in, only the item is added here.
    // With neither complete, the plot is cleared and nothing is gained.
    if (item != 0 && count != 0) {
        gainItems(item, count);
    } else if (kind != 0 && amount != 0) {
        addRoleMoney(getRoleID(), EMONEY{kind}, amount);
    }
}

void ingotTreeScene::onAccelerated(const ResponseData& reply) {
    std::vector<std::pair<int, int>> plots;
    KelUtilities::splitIntPair(plots, reply.getParamStr(1), ",");
    for (int plot = 1; const auto& [seconds, fruitLevel] : plots) {
        // A pair's position is its plot number. Seconds that are not zero restart the countdown,
        // otherwise a fruit level ripens the plot, and a pair of zeros leaves it alone. If the
        // third pair is 0 and 4, plot 3 ripens with a level 4 fruit.
        if (seconds != 0) {
            setPlotCountDown(plot, seconds);
        } else if (fruitLevel != 0) {
            ripen(plot, fruitLevel);
        }
        ++plot;
    }
    payGold(reply.number(1));
}

// The plots

void ingotTreeScene::ripen(int plot, int fruitLevel) {
    // The type is carried over from the seed, as seeds and fruits share the column, while the
    // level is the one the server gave and may differ from the seed's.
    setPlot(plot, kRipe, plotRow(plot).number(FruitposColumn::SeedOrFruitType), fruitLevel);
    setPlotCountDown(plot, kStopped);
}

void ingotTreeScene::clear(int plot) {
    setPlot(plot, kEmpty, 0, 0);
    // Stops the timer too, or an abandoned seed's countdown would run on and ask to ripen an empty
    // plot.
    setPlotCountDown(plot, kStopped);
}

void ingotTreeScene::setPlotCountDown(int plot, int seconds) {
    // Plot numbers come from replies as well as from loops, so one outside the cells, 0 included,
    // is ignored before it becomes an index.
    if (plot >= 1 && plot <= std::ssize(m_cells)) startCountDown(m_cells[plot - 1]->label(kTimer), seconds);
}

void ingotTreeScene::Show() {
    // Accelerating is blocked while a seed is being chosen, when the plots it would affect are out
    // of sight.
    button("accelerate_button").setTouchable(!m_isChoosingSeed);
    for (const Ref<Widget>& card : m_seedCards) card->setVisible(m_isChoosingSeed);
    for (int plot = 1; const Ref<Widget>& cell : m_cells) {
        cell->setVisible(!m_isChoosingSeed);
        // Hidden plots are filled too, so they are up to date when they reappear.
        showPlot(*cell, plot++);
    }
    label("pick_times").setText(m_pickCount);
}
