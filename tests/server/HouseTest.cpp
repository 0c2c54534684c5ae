// The limits of the house that its screens keep a player from.

#include "tests/server/Game.h"

namespace server {
namespace {

constexpr Int kOpenPlot = 1;
constexpr Int kLockedPlot = 9;
constexpr Int kGoldSeed = 1;
constexpr Int kSilverSeed = 2;
constexpr Int kPerform = 0;

TEST(House, APlotTakesOnlyWhatFitsItsState) {
    Game game;
    // This plot is open from the start, so there is nothing to open.
    EXPECT_EQ(game.refusal("HouseFruitPosOpen", {kOpenPlot}), Error::ConditionNotMet);
    // Plot 10 does not exist, which is a bad parameter and not merely an unmet condition.
    EXPECT_EQ(game.refusal("HouseFruitPosOpen", {kLockedPlot + 1}), Error::BadParameter);
    EXPECT_EQ(game.refusal("HouseFruitPosPlant", {kLockedPlot, kSilverSeed, 1}), Error::ConditionNotMet);
    EXPECT_EQ(game.refusal("HouseFruitPosPlant", {kOpenPlot, kGoldSeed, 1}), Error::LackGoldSeed);
    EXPECT_EQ(game.refusal("HouseFruitPosMatureAll"), Error::ConditionNotMet);

    const Int seconds = game.ask("HouseFruitPosPlant", {kOpenPlot, kSilverSeed, 1}).param(4);
    // One second short of ripe is the last moment at which picking must still fail.
    game.advance(seconds - 1);
    EXPECT_EQ(game.refusal("HouseFruitPosMuture", {kOpenPlot}), Error::Cooling);
    EXPECT_EQ(game.refusal("HouseFruitPosPick", {kOpenPlot}), Error::ConditionNotMet);

    game.advance(1);
    // The answer has one time per plot, so the plot's number is also the parameter's.
    EXPECT_EQ(game.ask("HouseGetAllFruitMatureTime").param(kOpenPlot), 0);
    game.ask("HouseFruitPosPick", {kOpenPlot});
    // Picking empties the plot, so the same fruit cannot be picked twice.
    EXPECT_EQ(game.refusal("HouseFruitPosPick", {kOpenPlot}), Error::ConditionNotMet);
}

TEST(House, TheDaysArtAndLimitsLastUntilMidnight) {
    Game game;
    const Answer day = game.ask("HouseSetMaidTodayArt");
    // The fourth parameter is the day's limit, and each massage says how long to wait for the next
    // one.
    for (Int massage = 0; massage < day.param(4); ++massage)
        game.advance(game.ask("HouseMassage", {kPerform}).param(1));
    EXPECT_EQ(game.refusal("HouseMassage", {kPerform}), Error::NoMassages);

    // Asked again because the massages moved the clock, so the seconds to midnight in the first
    // answer are out of date.
    const Answer later = game.ask("HouseSetMaidTodayArt");
    EXPECT_EQ(later.param(2), day.param(2));
    game.advance(later.param(1));
    EXPECT_EQ(game.ask("HouseSetMaidTodayArt").param(4), day.param(4));
}

}  // namespace
}  // namespace server
